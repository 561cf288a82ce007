/*
 * Adds the alert's two labels to the fields that Popup describes, and fills them with the text a
 * scene passes in.
 */
#include "extras/match3/AlertPopup.h"

#include "engine/ui/label.h"
#include "extras/match3/kit_resources.h"

void AlertPopup::describe(engine::Fields& f) {
    Popup::describe(f);
    f.add("titleText", &AlertPopup::titleText);
    f.add("text", &AlertPopup::text);
}

void AlertPopup::SetText(const std::string& body, const std::string& title) {
    match3::set_label(text, body);
    if (!title.empty()) match3::set_label(titleText, title);
}
