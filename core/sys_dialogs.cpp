// Dialog, prompt and keyboard requests: each builds one bus message with the texts to show and the
// messages the buttons post, in the argument order the room interface's widgets read.

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/sys.h"

namespace {

// Returns the message unposted, with the fixed texts already in place at the front of m_string.
// Callers append optional texts afterwards, so the fixed ones keep their indexes whether or not
// the extras follow.
std::shared_ptr<s_message> request(const char* key, std::initializer_list<std::string> texts) {
    auto m = std::make_shared<s_message>(key);
    m->m_string.assign(texts);
    return m;
}

// A null event adds no entry at all, so later entries move up: with no yesEvent, the noEvent lands
// at index 0 of m_object.
void add_when_given(s_message& m, std::shared_ptr<s_message> event) {
    if (event) m.m_object.emplace_back(std::move(event));
}

}  // namespace

void sys::prompt_dialog_box(const std::string& text) {
    cmessage_center::post(request(kPromptDialogKey, {text}));
}

void sys::Select_dialog_box(const std::string& title, const std::string& content, const std::string& accept,
                            const std::string& refuse, std::shared_ptr<s_message> yesEvent,
                            std::shared_ptr<s_message> noEvent, const std::string& diaCost,
                            const std::string& itemName, bool /*isShowOr*/) {
    auto m = request(kSelectDialogKey, {title, content, accept, refuse});
    // Cost and item name go in as a pair or not at all, so a reader can tell by the count: four
    // strings without them, six with them. "30" with an empty name stays at four.
    if (!diaCost.empty() && !itemName.empty()) {
        m->m_string.push_back(diaCost);
        m->m_string.push_back(itemName);
    }
    add_when_given(*m, std::move(yesEvent));
    add_when_given(*m, std::move(noEvent));
    cmessage_center::post(std::move(m));
}

void sys::Select_dialog_box(const std::string& title, const std::string& content, const std::string& accept,
                            std::shared_ptr<s_message> yesEvent, int biaoqing, bool answer_required) {
    auto m = request(kSelectDialogKey, {title, content, accept});
    m->m_object.emplace_back(std::move(yesEvent));  // an empty entry still makes the one button
    // Zero stands for no picture and leaves m_ints empty; 3 gives m_ints {3}.
    if (biaoqing != 0) m->m_ints.push_back(biaoqing);
    // The list holds a single true or nothing, so a missing entry has to be read as false.
    if (answer_required) m->m_bools.push_back(true);
    cmessage_center::post(std::move(m));
}

void sys::Buy_dialog_box(const std::string& title, const std::string& content, const std::string& accept,
                         const std::string& refuse, std::shared_ptr<s_message> yesEvent,
                         std::shared_ptr<s_message> noEvent, const std::string& diaCost,
                         const std::string& itemName, bool isShowOr) {
    // There is no layout of its own for buying: the message goes out under kSelectDialogKey, and
    // the long form's rules for the cost pair and for null events apply here too.
    Select_dialog_box(title, content, accept, refuse, std::move(yesEvent), std::move(noEvent), diaCost,
                      itemName, isShowOr);
}

void sys::delete_dialog_box(const std::string& title, const std::string& content, const std::string& accept,
                            const std::string& refuse, std::shared_ptr<s_message> yesEvent,
                            std::shared_ptr<s_message> noEvent, const std::string& texName) {
    // texName goes in even when empty, so index 4 exists in each of these messages.
    auto m = request("delete_select_dialog", {title, content, accept, refuse, texName});
    // Both events are added even when null, unlike in the select and buy dialogs, so yes stays at
    // index 0 and no at index 1.
    m->m_object.emplace_back(std::move(yesEvent));
    m->m_object.emplace_back(std::move(noEvent));
    cmessage_center::post(std::move(m));
}

void sys::open_dialog_box(const std::string& content, const std::string& accept, const std::string& refuse,
                          std::shared_ptr<s_message> yesEvent, std::shared_ptr<s_message> noEvent,
                          const std::string& name, const std::string& icon, const std::string& cost,
                          bool isShowOr) {
    const std::string title = language_text("button1_shopping02");
    auto m = request("show_buy_dialog", {title, content, accept, refuse});
    // The icon alone decides whether the three extra texts follow; without it, a given cost and
    // name are dropped. They go in as cost, name, icon, which is not the order of the parameters.
    if (!icon.empty()) {
        m->m_string.push_back(cost);
        m->m_string.push_back(name);
        m->m_string.push_back(icon);
    }
    add_when_given(*m, std::move(yesEvent));
    add_when_given(*m, std::move(noEvent));
    // The flag travels only beside an icon, and then false is sent as well as true, so an empty
    // list here means there was no icon.
    if (!icon.empty()) m->m_bools.push_back(isShowOr);
    cmessage_center::post(std::move(m));
}

void sys::show_keyboard(message_object label) {
    auto m = std::make_shared<s_message>(kKeyboardKey);
    m->m_object.push_back(std::move(label));
    cmessage_center::post(std::move(m));
}
