// The save document: its exact text, reading it back, lenient numbers, and damaged documents.

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "core/test_player.h"

namespace {

using test_player::PlayerTest;

// A record with something in every member; maps filled out of key order to show insertion order.
game_player known_record() {
    game_player record;
    // The quotation mark makes the expected text show that the writer escapes it.
    record.user_id = "u\"1";
    record.m_collection_config_int.set("album_02", 1);
    record.m_collection_config_int.set("album_01", 1);
    record.m_collectionTime_config_int.set("album_02", 1);
    record.m_dia = 321;
    record.m_G_day = 4;
    record.m_eGoodFeeling = 1200;
    record.E_Index = 2;
    record.role_name = "Varra";
    record.m_memory_index = 3;
    record.m_memory_append_index = {7, 5};
    record.m_config_item.set("600006", 1);
    record.m_config_item.set("10007", 12);
    record.m_feedback_int.set("2", 3);
    // The amount 1 is there to show that a whole amount is written as 1.0.
    record.m_collect_dia_list = {{3600, 2.5}, {60, 1}};
    record.m_collect_fell_list = {{10, 0.125}};
    record.m_attribute_int.set("19", 80);
    record.m_attribute_int.set("1", 3);
    return record;
}

TEST_F(PlayerTest, DocumentTextIsCompactInTheFixedOrder) {
    // Any change to the names, their order or the number format shows up here. The time in
    // DataTime is part of the expected text, so the test needs the fixture's clock to stand still.
    EXPECT_EQ(
        known_record().Collecting_Data(),
        R"({"DataTime":"63845219289000","User":"u\"1","AlbumaId":{"album_02":1,"album_01":1},)"
        R"("AlbumaTime":{"album_02":1},"IntData":{},"m_dia":321,"JsG_Days":4,"JsG_feel":1200,"E_Index":2,)"
        R"("role_name":"Varra","m_memory_index":3,"m_memory_append_index":[7,5],"StringData":{},)"
        R"("ItemData":{"600006":1,"10007":12},"m_feedback":{"2":3},)"
        R"("m_collect_dia":[{"time":3600,"num":2.5},{"time":60,"num":1.0}],)"
        R"("m_collect_fell":[{"time":10,"num":0.125}],"m_attribute_int":{"19":80,"1":3}})");
    // A fresh record: no account gives null, empty maps and lists are still written, and the
    // members with other starting values show them, such as E_Index with -1.
    EXPECT_EQ(
        game_player().Collecting_Data(),
        R"({"DataTime":"63845219289000","User":null,"AlbumaId":{},"AlbumaTime":{},"IntData":{},"m_dia":0,)"
        R"("JsG_Days":0,"JsG_feel":0,"E_Index":-1,"role_name":"Mirel","m_memory_index":1,)"
        R"("m_memory_append_index":[],"StringData":{},"ItemData":{},"m_feedback":{},"m_collect_dia":[],)"
        R"("m_collect_fell":[],"m_attribute_int":{}})");
}

TEST_F(PlayerTest, DocumentReadsBackToTheSameRecord) {
    const game_player original = known_record();
    game_player copy;
    copy.LoadGameData(original.Collecting_Data());

    // Compared from AlbumaId onwards, because User stands before it and cannot match: the copy has
    // no account id and writes null.
    EXPECT_EQ(copy.Collecting_Data().substr(copy.Collecting_Data().find("\"AlbumaId\"")),
              original.Collecting_Data().substr(original.Collecting_Data().find("\"AlbumaId\"")));
    EXPECT_FALSE(copy.user_id);  // the account id is written only
    EXPECT_EQ(log().count(engine::LogKind::Error), 0u);
    // A document without problems must not leave a copy in the folder for bad ones.
    EXPECT_TRUE(bad_copies().empty());
}

TEST_F(PlayerTest, DocumentNumbersMayBeText) {
    game_player record;
    // Covers a plain text number, one with blanks around it, a whole number written as 5.0, and
    // texts inside an object, a list and a segment.
    record.LoadGameData(R"({"m_dia":"42","JsG_feel":" 7 ","E_Index":5.0,"ItemData":{"10007":"3"},)"
                        R"("m_memory_append_index":["4",6],"m_collect_dia":[{"time":"30","num":"0.5"}]})");
    EXPECT_EQ(record.m_dia, 42);
    EXPECT_EQ(record.m_eGoodFeeling, 7);
    EXPECT_EQ(record.E_Index, 5);
    EXPECT_EQ(record.get_item_num_json("10007"), 3);
    EXPECT_EQ(record.m_memory_append_index, (std::vector<int>{4, 6}));
    EXPECT_EQ(record.m_collect_dia_list, (std::vector<TimeAndNumder>{{30, 0.5}}));
    // The document has no role_name, so the initial name stays.
    EXPECT_EQ(record.role_name, "Mirel");
    EXPECT_EQ(log().count(engine::LogKind::Error), 0u);
}

TEST_F(PlayerTest, AttributesFallBackToTheDefaultsOnlyWhenNoneAreStored) {
    struct Case {
        const char* document;
        std::size_t entries;
        int attribute_3;
    };
    // One stored attribute is enough to rule out the defaults, leaving a single entry. An empty
    // object counts as none stored and gives the full 24, just like a missing member.
    const Case cases[] = {
        {R"({"m_attribute_int":{"3":9}})", 1, 9},
        {R"({"m_attribute_int":{}})", 24, 0},
        {R"({"m_dia":1})", 24, 0},
    };
    for (const Case& c : cases) {
        game_player record;
        record.LoadGameData(c.document);
        EXPECT_EQ(record.m_attribute_int.size(), c.entries) << c.document;
        EXPECT_EQ(record.GetAttributeNum("3"), c.attribute_3) << c.document;
    }
}

TEST_F(PlayerTest, EmptyTextLoadsNothing) {
    game_player record;
    EXPECT_TRUE(record.LoadGameData(""));
    // Not even the default attributes are set, unlike for a document that merely lacks them.
    EXPECT_TRUE(record.m_attribute_int.empty());
    EXPECT_EQ(record.m_dia, 0);
}

TEST_F(PlayerTest, ALoadedDocumentReplacesTheListsAndMergesTheMaps) {
    game_player record;
    record.LoadGameData(R"({"m_collect_dia":[{"time":1,"num":1}],"m_collect_fell":[{"time":2,"num":2}],)"
                        R"("m_memory_append_index":[3],"ItemData":{"10007":1,"600006":1}})");
    // The second document leaves out m_collect_fell, so that list keeps its segment from the first
    // load, while the lists it does name are replaced.
    record.LoadGameData(R"({"m_collect_dia":[{"time":5,"num":5}],"m_memory_append_index":[4],)"
                        R"("ItemData":{"10007":2,"600006":0}})");
    EXPECT_EQ(record.m_collect_dia_list, (std::vector<TimeAndNumder>{{5, 5}}));
    EXPECT_EQ(record.m_collect_fell_list, (std::vector<TimeAndNumder>{{2, 2}}));
    EXPECT_EQ(record.m_memory_append_index, (std::vector<int>{4}));
    EXPECT_EQ(record.get_item_num_json("10007"), 2);
    EXPECT_EQ(record.get_item_num_json("600006"), -1);  // a count of 0 takes the item away
    // A negative count removes the item just as 0 does.
    record.LoadGameData(R"({"ItemData":{"10007":-3}})");
    EXPECT_EQ(record.get_item_num_json("10007"), -1);
    EXPECT_TRUE(record.m_config_item.empty());
}

// A damaged document: the record comes up with what could be read, the text is kept aside and one
// error is logged.
TEST_F(PlayerTest, DamagedDocumentsKeepWhatCanBeRead) {
    struct Case {
        const char* document;
        int dia;
        int item_10007;
        std::size_t segments;
        const char* role;
    };
    // None of these documents holds a usable attribute, so each of them must end with the 24
    // defaults, whatever else could be read.
    const Case cases[] = {
        // Cut off in the middle: the members before the cut are read.
        {R"({"m_dia":77,"ItemData":{"10007":2},"m_collect_dia":[{"time":1,"num":1},{"ti)", 77, 2, 1, "Mirel"},
        // Members of the wrong kind are skipped, the others read.
        {R"({"m_dia":"lots","ItemData":{"10007":4,"600006":"x"},"role_name":3,"m_collect_dia":[{"time":1,"num":1}]})",
         0, 4, 1, "Mirel"},
        {R"({"m_dia":12,"ItemData":[1,2],"m_collect_dia":{"time":1},"role_name":"Varra"})", 12, -1, 0,
         "Varra"},
        {R"({"m_dia":1.5,"ItemData":{"10007":{"a":1}},"m_collect_dia":[3,{"time":2,"num":[1]},{"time":4,"num":2}]})",
         0, -1, 1, "Mirel"},
        {R"({"m_dia":99999999999,"ItemData":{"10007":true},"m_memory_index":null})", 0, -1, 0, "Mirel"},
        // Not an object at all, or not JSON.
        {R"([{"m_dia":5}])", 0, -1, 0, "Mirel"},
        {"not a save", 0, -1, 0, "Mirel"},
        // Trailing bytes after a whole document.
        {R"({"m_dia":8}xyz)", 8, -1, 0, "Mirel"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the count of one error below belongs to this
        // document alone, however many problems it has.
        engine::LogCapture capture;
        game_player record;
        EXPECT_TRUE(record.LoadGameData(c.document));
        EXPECT_EQ(record.m_dia, c.dia) << c.document;
        EXPECT_EQ(record.get_item_num_json("10007"), c.item_10007) << c.document;
        EXPECT_EQ(record.m_collect_dia_list.size(), c.segments) << c.document;
        EXPECT_EQ(record.role_name, c.role) << c.document;
        EXPECT_EQ(record.m_attribute_int.size(), 24u) << c.document;
        ASSERT_FALSE(bad_copies().empty());
        // The newest copy stands last. Earlier cases leave theirs in the same folder, so only the
        // last one can be compared with this document.
        EXPECT_EQ(bad_copies().back(), c.document);
        EXPECT_EQ(capture.count(engine::LogKind::Error), 1u) << c.document;
    }
}

TEST_F(PlayerTest, ADamagedStoredDocumentIsKeptBeforeTheFirstSavePoint) {
    // Cut off behind m_feedback, so the diamonds and the item are read before the parser gives up.
    const std::string damaged = R"({"m_dia":640,"ItemData":{"10007":3},"m_feedback":)";
    returning_player(damaged);
    game_player& record = player();
    EXPECT_EQ(record.get_dia(), 640);
    // Adding diamonds writes the record to the store, over the damaged text. From then on the copy
    // is the one place that still has it.
    record.add_dia(10);

    EXPECT_EQ(bad_copies(), std::vector<std::string>{damaged});
    // 640 read from the damaged document plus the 10 just added.
    EXPECT_EQ(stored_document()["m_dia"], 650);
    EXPECT_EQ(stored_document()["ItemData"]["10007"], 3);
    EXPECT_EQ(log().count(engine::LogKind::Error), 1u);
    EXPECT_TRUE(log().contains((writable() / "bad_saves" / "1.json").string()));
}

// Every bad document is kept, not only the first: numbered, the newest five, the same text once.
TEST_F(PlayerTest, EachBadDocumentIsKeptTheNewestFive) {
    game_player record;
    // Each text breaks off after "ItemData": and differs in its m_dia, so each load adds a copy of
    // its own, numbered 1 to 7.
    for (int i = 1; i <= 7; ++i) record.LoadGameData("{\"m_dia\":" + std::to_string(i) + ",\"ItemData\":");
    // Equal to the newest copy, so no eighth file appears and none of the five is pushed out.
    record.LoadGameData("{\"m_dia\":7,\"ItemData\":");  // a second start before any save point
    std::vector<std::string> expected;
    // Seven copies with room for five: numbers 1 and 2 are gone, 3 to 7 remain, oldest first.
    for (int i = 3; i <= 7; ++i) expected.push_back("{\"m_dia\":" + std::to_string(i) + ",\"ItemData\":");
    EXPECT_EQ(bad_copies(), expected);
    EXPECT_TRUE(log().contains((writable() / "bad_saves" / "7.json").string()));
}

// A document past the size limit is not read (the record keeps its initial values), and is kept.
TEST_F(PlayerTest, AnOversizedDocumentIsKeptAndNotRead) {
    // The padding is blanks inside an empty object, so this is valid JSON and its size is the sole
    // reason to refuse it. Had it been read, the player would have 5 diamonds instead of the 0
    // expected below.
    const std::string huge =
        "{\"m_dia\":5,\"ItemData\":{" + std::string(game_player::kMaxSaveDocumentBytes, ' ') + "}}";
    returning_player(huge);
    game_player& record = player();
    EXPECT_EQ(record.get_dia(), 0);
    // The defaults are set although no part of the document was read.
    EXPECT_EQ(record.m_attribute_int.size(), 24u);
    ASSERT_EQ(bad_copies().size(), 1u);
    EXPECT_EQ(bad_copies()[0].size(), huge.size());
    EXPECT_EQ(log().count(engine::LogKind::Error, "more than a save can hold"), 1u);
}

}  // namespace
