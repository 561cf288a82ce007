#pragma once
// Preference keys of the idle collection.

namespace collect_keys {
inline constexpr const char* dia = "m_collect_dia_num";    // diamonds accrued, decimal text
inline constexpr const char* good = "m_collect_good_num";  // affection accrued, decimal text
inline constexpr const char* acc = "m_acc";                // accelerator multiplier
inline constexpr const char* acc_time = "m_acc_time";      // accelerator seconds left
inline constexpr const char* time = "m_collect_time";      // seconds accrued
inline constexpr const char* old_time = "m_old_time";      // device seconds of the last step
}  // namespace collect_keys
