// The shipped day keeps what the schedule engine relies on: its slots cover the day without crossing
// midnight, every slot can always end in free time, there is a rest activity, the meal slots of the
// food wish have a real food to wish for, and every script the day names is a story script that is
// there, in files the story director reads.

#include <set>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "core/game_data.h"
#include "core/test_tables.h"
#include "engine/files/text_asset.h"
#include "life/schedule.h"
#include "life/schedule_windows.h"

namespace {

class SampleDayTest : public test_tables::StoreTest {
  protected:
    SampleDayTest() : store(game_data::_instance()) {}

    // The commands of "file,label", or an empty list when the script is not there.
    std::vector<pugi::xml_node> commands(const std::string& reference) {
        const std::size_t comma = reference.find(',');
        if (comma == std::string::npos) return {};
        const std::string file = reference.substr(0, comma), label = reference.substr(comma + 1);
        auto& doc = documents[file];
        if (!doc) {
            doc = std::make_unique<pugi::xml_document>();
            const auto text = store.GetConfigTextAsset("config/" + file);
            if (!text || !doc->load_buffer(text->bytes().data(), text->bytes().size())) return {};
        }
        std::vector<pugi::xml_node> out;
        for (pugi::xml_node command : doc->child("root").child(label.c_str()).children("director"))
            out.push_back(command);
        return out;
    }

    static bool free_all_day(const s_t_schedule& row) {
        return row.m_type == kFreeType && row.m_start_time == row.m_end_time && row.m_need_id_0 == 0 &&
               row.m_need_id_1 == 0 && row.m_need_id_2 == 0 && row.m_need_id_3 == 0 && row.m_cast_id_0 == 0 &&
               row.m_cast_id_1 == 0 && row.m_cast_id_2 == 0 && row.m_cast_id_3 == 0 && row.m_cast_id_4 == 0;
    }

    game_data& store;
    std::map<std::string, std::unique_ptr<pugi::xml_document>> documents;
};

TEST_F(SampleDayTest, SlotsCoverTheDayInOrderAndNeverCrossMidnight) {
    ASSERT_FALSE(store.m_tasks.empty());
    int next = 0;
    std::set<int> ids;
    for (const s_t_task& task : store.m_tasks) {
        EXPECT_EQ(task.m_start_time, next) << "slot " << task.m_id;
        EXPECT_LT(task.m_start_time, task.m_end_time) << "slot " << task.m_id;
        EXPECT_TRUE(ids.insert(task.m_id).second) << "slot " << task.m_id;
        EXPECT_NE(task.m_id, schedule::kChooseAgain);
        EXPECT_TRUE(store.get_t_language(task.m_action).has_value()) << task.m_action;
        next = task.m_end_time;
    }
    EXPECT_EQ(next, kSecondsPerDay);
}

TEST_F(SampleDayTest, EverySlotCanEndInFreeTimeAndSomeoneCanRest) {
    EXPECT_TRUE(std::ranges::any_of(store.m_schedules, free_all_day))
        << "a free activity for any time, needing nothing";
    const auto rests =
        std::ranges::count_if(store.m_schedules, [](const s_t_schedule& r) { return r.m_rest_mark > 0; });
    EXPECT_GE(rests, 1);
    for (const s_t_task& task : store.m_tasks) {
        // Every fallback chain reaches free time: a zero entry, or free time itself.
        const bool reaches_free =
            std::ranges::any_of(task.m_type, [](int t) { return t == 0 || t == kFreeType; });
        EXPECT_TRUE(reaches_free) << "slot " << task.m_id;
        // The main type has something for the slot's start, so a day with what the shop stocks runs as
        // written.
        const bool main_on_offer = std::ranges::any_of(store.m_schedules, [&](const s_t_schedule& r) {
            return r.m_type == first_type(task) && activity_window_holds(r, task.m_start_time) &&
                   activity_window_holds(r, task.m_end_time - 1);
        });
        EXPECT_TRUE(main_on_offer) << "slot " << task.m_id;
    }
}

TEST_F(SampleDayTest, EachWishedMealHasARealFoodToWishFor) {
    // The wish maker's meal slots: (seconds of the day, activity type).
    for (const auto& [at, type] : {std::pair{34200, 6}, std::pair{65700, 5}, std::pair{64800, 8}}) {
        const bool wishable = std::ranges::any_of(store.m_schedules, [&](const s_t_schedule& r) {
            return r.m_type == type && activity_window_holds(r, at) && r.m_cast_id_0 != 0 &&
                   r.m_cast_id_0 != 2000001 && r.m_cast_id_0 != 2100001;
        });
        EXPECT_TRUE(wishable) << type << " at " << at;
    }
}

TEST_F(SampleDayTest, EveryScriptTheDayNamesIsThere) {
    std::vector<std::string> references{schedule::kTiredScript, "game,songli"};
    std::set<std::string> albums;
    for (const s_t_value& picture : store.get_t_Album()) albums.insert(picture.key);
    for (const s_t_schedule& row : store.m_schedules) {
        references.push_back(row.m_action);
        EXPECT_TRUE(row.m_icon == "0" || albums.contains(row.m_icon)) << row.m_id << " " << row.m_icon;
        EXPECT_TRUE(row.m_dress_type == 0 || row.m_dress_type == 1 || row.m_dress_type == 40 ||
                    row.m_dress_type == 50)
            << row.m_id;
    }
    for (const s_t_task& task : store.m_tasks) {
        if (task.m_need_action != "0") references.push_back(task.m_need_action);
    }
    for (const std::string& reference : references) {
        const std::vector<pugi::xml_node> script = commands(reference);
        EXPECT_FALSE(script.empty()) << reference;
        for (const pugi::xml_node& command : script) {
            EXPECT_FALSE(std::string(command.attribute("type").value()).empty()) << reference;
        }
        // The heroine is shown first, whatever the script before left her as.
        if (!script.empty()) {
            EXPECT_STREQ(script.front().attribute("type").value(), "show_unit") << reference;
        }
    }
}

}  // namespace
