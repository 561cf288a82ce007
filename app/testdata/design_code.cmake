# Shared by the runs that share a design's code from one profile and import it into a fresh one (the
# makeup folder, the pose folder): the code read off the share panel, the import's runner lines and
# the check that a damaged copy was refused first.

# The code the share panel shows in `out`, in `code`, and a damaged copy of it in `damaged`: one letter
# in the middle changed, so its digest no longer matches.
function(read_shared_code)
  string(REGEX MATCH "code \\[UISprite UIBoxCollider UIInput\\] sprite=match3/card value=\"([A-Za-z0-9+/=]+)\""
               found "${out}")
  set(code "${CMAKE_MATCH_1}")
  if(code STREQUAL "")
    message(FATAL_ERROR "the share panel shows no code\n${out}")
  endif()
  string(LENGTH "${code}" length)
  math(EXPR middle "${length} / 2")
  string(SUBSTRING "${code}" 0 ${middle} head)
  math(EXPR rest "${middle} + 1")
  string(SUBSTRING "${code}" ${rest} -1 tail)
  string(SUBSTRING "${code}" ${middle} 1 letter)
  if(letter STREQUAL "A")
    set(damaged "${head}B${tail}" PARENT_SCOPE)
  else()
    set(damaged "${head}A${tail}" PARENT_SCOPE)
  endif()
  set(code "${code}" PARENT_SCOPE)
endfunction()

# Runner lines, in `import_lines`, that import `damaged` from the folder button at `folder` (its child
# "import" opens the import panel) and dump the refusal, then import `code` itself.
function(import_lines folder)
  set(import_lines "click ${folder}
wait 0.3
click ${folder}/import
wait 0.3
type ui_root/share/import/code ${damaged}
click ui_root/share/import/load
wait 0.3
dump ui
click ui_root/share/import/close
wait 0.3
click ${folder}
wait 0.3
click ${folder}/import
wait 0.3
type ui_root/share/import/code ${code}
click ui_root/share/import/load
wait 0.3
" PARENT_SCOPE)
endfunction()

# Of the import's run: the damaged copy was refused with the import panel kept open (its first dump),
# and `imported` holds what was dumped after the import.
function(expect_damaged_code_refused)
  string(FIND "${out}" "== ui ==" first_dump)
  if(first_dump EQUAL -1)
    message(FATAL_ERROR "the import's run dumped nothing\n${out}")
  endif()
  math(EXPR first_dump "${first_dump} + 8")
  string(SUBSTRING "${out}" ${first_dump} -1 after_first)
  string(FIND "${after_first}" "== ui ==" second_dump)
  string(SUBSTRING "${after_first}" 0 ${second_dump} refused)
  expect("This code is damaged and cannot be read" "${refused}" "the damaged code's prompt")
  expect("import [UIPanel]" "${refused}" "the import panel kept open")
  string(SUBSTRING "${after_first}" ${second_dump} -1 imported)
  set(imported "${imported}" PARENT_SCOPE)
endfunction()
