// Runs the Khronos glTF validator over every .glb the content tool wrote and fails when any file has
// an error or a warning, so the models open in any tool that reads the format.
//   node validate.js <validator folder> <content folder>
// The validator folder is where tools/gltf_validator/install put the pinned validator (scripts/setup
// runs it into the build folder); the test content.gltf_valid runs this.
'use strict';
const fs = require('fs');
const path = require('path');

const [validatorDir, contentDir] = process.argv.slice(2);
if (!validatorDir || !contentDir) {
  console.error('usage: node validate.js <validator folder> <content folder>');
  process.exit(2);
}
let validator;
try {
  validator = require(path.resolve(validatorDir, 'node_modules', 'gltf-validator'));
} catch (e) {
  let why = '';
  try {
    why = ` (${fs.readFileSync(path.join(validatorDir, 'install-error.txt'), 'utf8').trim()})`;
  } catch (_) {
    why = ': scripts/setup has not installed it yet';
  }
  console.error(`the glTF validator is not installed in ${validatorDir}${why}; ` +
                'run scripts/setup with npm and the network to install the version tools/gltf_validator/package-lock.json pins');
  process.exit(1);
}

function models(dir, out) {
  for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
    const p = path.join(dir, entry.name);
    if (entry.isDirectory()) models(p, out);
    else if (entry.name.endsWith('.glb')) out.push(p);
  }
  return out;
}

(async () => {
  const files = models(contentDir, []).sort();
  if (files.length === 0) {
    console.error(`no .glb files under ${contentDir}: the content tool has not run`);
    process.exit(1);
  }
  let bad = 0;
  for (const file of files) {
    const name = path.relative(contentDir, file);
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {uri: name, maxIssues: 0});
    const {numErrors, numWarnings, messages} = report.issues;
    if (numErrors === 0 && numWarnings === 0) continue;
    ++bad;
    const counts = {};
    for (const m of messages) if (m.severity <= 1) counts[m.code] = (counts[m.code] || 0) + 1;
    const first = messages.find((m) => m.severity <= 1);
    console.error(`${name}: ${numErrors} errors, ${numWarnings} warnings ${JSON.stringify(counts)}; ` +
                  `first: ${first.code} at ${first.pointer || first.offset}: ${first.message}`);
  }
  console.log(`${files.length} models checked, ${bad} with errors or warnings`);
  process.exit(bad === 0 ? 0 : 1);
})().catch((e) => {
  console.error(`the validator failed: ${e}`);
  process.exit(1);
});
