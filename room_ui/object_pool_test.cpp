/*
 * Checks the pool and the paged view inside the room scene that the shared fixture provides. The
 * ObjectPool cases use the scene's own pool, already filled, and follow clones from create to
 * remove by their parent, tag and idle count. The PagedView cases build a view of five pages by
 * hand, each 1000 units wide, so the pages sit at multiples of 1000. Destruction and springs take
 * time, so the cases step frames or seconds before checking those.
 */
#include "room_ui/object_pool.h"

#include <gtest/gtest.h>

#include "core/sys.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "room_ui/GUIPanelResetHelper.h"
#include "room_ui/paged_scroll_view.h"
#include "room_ui/room_scene_test.h"
#include "room_ui/scroll_reset.h"
#include "room_ui/tag.h"

namespace room_ui::testing {
namespace {

class ObjectPool : public RoomSceneTest {
  protected:
    // A failed ASSERT here keeps the test body from running, so the cases can use both pointers
    // unchecked.
    void SetUp() override {
        RoomSceneTest::SetUp();
        pool = object_pool::_instance.get();
        ASSERT_NE(pool, nullptr);
        parking = find_any("object_pool/pool_panel");
        ASSERT_NE(parking, nullptr);
    }
    object_pool* pool = nullptr;
    engine::SceneObject* parking = nullptr;
};

TEST_F(ObjectPool, StartsWithEveryPoolFilledAndParked) {
    const std::vector<std::pair<std::string, int>> sizes = {
        {"ui/item_icon", 50},     {"ui/card_icon", 30},  {"ui/equip_icon", 30},  {"ui/resource_icon", 10},
        {"ui/dressrole_icon", 5}, {"ui/mission_sub", 1}, {"ui/mission_sub1", 4}, {"ui/mission_sub2", 15},
        {"ui/mubiao", 5},         {"ui/active", 10},     {"ui/shop_card", 30},   {"ui/shop_card_wide", 10}};
    for (const auto& [name, count] : sizes) {
        SCOPED_TRACE(name);
        ASSERT_EQ(pool->idle_count(name), count);
        for (const auto& clone : pool->m_pools.at(name)) {
            EXPECT_EQ(clone->parent(), parking);
            ASSERT_NE(clone->get_component<tag>(), nullptr);
            EXPECT_EQ(clone->get_component<tag>()->name, name);
        }
    }
    // The sum of the sizes above, so the parking object holds nothing but idle clones.
    EXPECT_EQ(parking->child_count(), 200u);
}

// The room's parking object is active, far outside the interface: parked clones stay set up, so a
// page that takes one into its grid re-runs none of their enabling, and no pointer reaches them.
TEST_F(ObjectPool, ParkedClonesStaySetUpOutOfReachAndATakenOneIsHitWhereItIsShown) {
    engine::SceneObject* icon = pool->create("ui/item_icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->active_in_hierarchy());
    // Counted while the icon is taken but still under the parking object; the same count after the
    // move shows that its collider was neither lost nor doubled.
    const std::size_t set_up = engine::ui_events().collider_count();
    EXPECT_EQ(engine::ui_events().hit_test({0, 0}), nullptr);

    engine::SceneObject& grid = make_object("grid", find_any("ui_root"));
    icon->set_parent(&grid, false);
    step();
    EXPECT_EQ(engine::ui_events().collider_count(), set_up);  // it never left the hit areas
    EXPECT_EQ(engine::ui_events().hit_test({0, 0}), icon);
    pool->remove(icon);
    step();
    EXPECT_EQ(engine::ui_events().hit_test({0, 0}), nullptr);
    EXPECT_EQ(icon->parent(), parking);
}

TEST_F(ObjectPool, HandsOutParkedClonesInOrderThenMakesMarkedOnes) {
    // Copies of the references, as create pops the originals off the queue.
    const auto first = pool->m_pools.at("ui/card_icon")[0];
    const auto second = pool->m_pools.at("ui/card_icon")[1];
    EXPECT_EQ(pool->create("ui/card_icon"), first.get());
    EXPECT_EQ(pool->create("ui/card_icon"), second.get());
    EXPECT_EQ(pool->idle_count("ui/card_icon"), 28);
    EXPECT_EQ(first->parent(), parking);  // handed out untouched

    // With two taken, these 28 empty the pool of 30, so the next create has to clone.
    for (int i = 0; i < 28; ++i) pool->create("ui/card_icon");
    engine::SceneObject* fresh = pool->create("ui/card_icon");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->get_component<tag>()->name, "ui/card_icon");
    // A new clone has no parent until someone places or parks it, unlike one from the queue.
    EXPECT_EQ(fresh->parent(), nullptr);

    pool->remove(fresh);
    EXPECT_EQ(fresh->parent(), parking);
    pool->remove(fresh);  // twice: still listed once
    EXPECT_EQ(pool->idle_count("ui/card_icon"), 1);
}

// For a name without a pool, create adds neither a mark nor a pool. create_normal leaves the mark
// out even when the name has a pool.
TEST_F(ObjectPool, PagesAreNeverPooled) {
    engine::SceneObject* page = pool->create("ui/page");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->get_component<tag>(), nullptr);
    EXPECT_EQ(page->name(), "page(Clone)");
    EXPECT_EQ(pool->m_pools.count("ui/page"), 0u);
    EXPECT_EQ(pool->create_normal("ui/item_icon")->get_component<tag>(), nullptr);
}

// The icon sits two levels down, in an unmarked row of an unmarked panel, so it has to be parked
// before the panel is destroyed with the row.
TEST_F(ObjectPool, RemoveSavesMarkedChildrenAndDestroysTheRest) {
    engine::SceneObject& panel = make_object("list_panel");
    engine::SceneObject& row = make_object("row", &panel);
    engine::SceneObject* icon = pool->create("ui/item_icon");
    icon->set_parent(&row, false);
    auto& slide = icon->add_component<engine::TweenPosition>();
    const engine::Ref<engine::SceneObject> panel_ref = panel.ref();
    const engine::Ref<engine::SceneObject> row_ref = row.ref();

    pool->remove(&panel);
    step();
    EXPECT_EQ(icon->parent(), parking);
    EXPECT_TRUE(slide.enabled());  // the child rule leaves its tweens alone
    // The take left 49, and the icon's return makes 50 again.
    EXPECT_EQ(pool->idle_count("ui/item_icon"), 50);
    EXPECT_EQ(panel_ref, nullptr);
    EXPECT_EQ(row_ref, nullptr);

    // Returning the icon itself switches its tweens off.
    engine::SceneObject* again = pool->create("ui/item_icon");
    // This is another clone, since the first icon went to the back of the queue. Moving it out
    // makes remove park it for real.
    again->set_parent(nullptr, false);
    auto& fade = again->add_component<engine::TweenAlpha>();
    pool->remove(again);
    EXPECT_FALSE(fade.enabled());
}

// Both children are named "icon" but end differently: the tagged clone is parked and the plain one
// destroyed. Renaming the clone does not matter to the pool, which goes by the tag.
TEST_F(ObjectPool, TheHubHandsNamedChildrenBackThroughThePool) {
    engine::SceneObject& grid = make_object("grid");
    engine::SceneObject* icon = pool->create("ui/item_icon");
    icon->set_parent(&grid, false);
    icon->set_name("icon");
    engine::SceneObject& plain = make_object("icon", &grid);
    const engine::Ref<engine::SceneObject> plain_ref = plain.ref();
    // The plug reads _instance at each call, so it yields null once the pool is destroyed further
    // down.
    const neighbour_link<core_object_pool>::test_plug plugged(  // as the game's wiring plugs it
        core_neighbours::object_pool, []() -> core_object_pool* { return object_pool::_instance.get(); });
    sys::remove_child(&grid, "icon");
    step();
    EXPECT_EQ(icon->parent(), parking);
    EXPECT_EQ(plain_ref, nullptr);
    EXPECT_EQ(grid.child_count(), 0u);

    // Without a pool the plug declines, and the hub destroys what it was given.
    engine::destroy(&pool->object());
    step();
    make_object("icon", &grid);
    sys::remove_child(&grid, "icon");
    step();
    EXPECT_EQ(grid.child_count(), 0u);
    EXPECT_TRUE(log().contains("no object pool"));
}

// park refuses the unknown name, and remove then returns without destroying the object, since it
// does carry a mark.
TEST_F(ObjectPool, AMarkNamingNoPoolLeavesTheObjectAlone) {
    engine::SceneObject& stray = make_object("stray");
    stray.add_component<tag>().name = "ui/no_such_pool";
    pool->remove(&stray);
    step();
    EXPECT_EQ(stray.parent(), nullptr);
    EXPECT_TRUE(stray.active_self());
}

// The name has no pool, so create goes through create_normal to clone_template, which logs the
// name in front of its message.
TEST_F(ObjectPool, AMissingTemplateGivesNullAndSaysSo) {
    EXPECT_EQ(pool->create("ui/no_such_icon"), nullptr);
    EXPECT_TRUE(log().contains("ui/no_such_icon预设读取失败"));
}

class PagedView : public RoomSceneTest {
  protected:
    // The references and m_max_page are set before the step, because start builds the pages from
    // them during it. The cell width of 1000 becomes the page width.
    void SetUp() override {
        RoomSceneTest::SetUp();
        engine::SceneObject& holder = make_object("pages");
        view = &make_object("view", &holder);
        view->add_component<engine::UIPanel>();
        view->add_component<engine::UIScrollView>();
        grid = &make_object("grid", view);
        grid->add_component<engine::UIGrid>().set_cell_size(1000, 460);
        paged = &holder.add_component<scroll_view>();
        paged->m_view = view->ref();
        paged->m_grid = grid->ref();
        paged->m_max_page = 5;
        step();
    }
    float view_x() { return view->transform().local_position().x; }

    engine::SceneObject* view = nullptr;
    engine::SceneObject* grid = nullptr;
    scroll_view* paged = nullptr;
};

TEST_F(PagedView, BuildsItsPagesSideBySide) {
    ASSERT_EQ(paged->m_pages.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject& page = *paged->m_pages[i];
        EXPECT_EQ(page.name(), "page_" + std::to_string(i));
        EXPECT_EQ(page.parent(), grid);
        EXPECT_FLOAT_EQ(page.transform().local_position().x, 1000.0f * i);
    }
    // A second build has to replace the pages, not add five more.
    paged->update_ui();
    step();  // the old pages go at the end of the frame
    EXPECT_EQ(grid->child_count(), 5u);
    EXPECT_EQ(paged->get_page(), 0);
}

TEST_F(PagedView, SnapsToTheNearestPageAfterADrag) {
    struct Case {
        float dragged_to;
        int page;
    };
    // The distance is |page x + view x|, with pages at 0 to 4000. At -2500 pages 2 and 3 are both
    // 500 away and the lower wins; at -2501 they are 501 and 499 away, so page 3 does. 800 and
    // -9000 lie beyond the ends and give the first and last page.
    for (const Case c : {Case{-2500, 2}, Case{-2501, 3}, Case{-1400, 1}, Case{800, 0}, Case{-9000, 4}}) {
        SCOPED_TRACE(c.dragged_to);
        engine::move_panel(*view, {c.dragged_to, 0, 0});
        paged->on_drag_finished();
        EXPECT_EQ(paged->get_page(), c.page);
        advance_seconds(3);
        EXPECT_NEAR(view_x(), -1000.0f * c.page, 0.11f);
    }
    EXPECT_TRUE(log().contains("移动结束"));
}

// Five pages give a last index of 4, so -4 becomes 0 and 99 becomes 4, and the view springs to the
// clamped page.
TEST_F(PagedView, SetPageClampsToThePages) {
    for (const auto& [asked, page] : {std::pair{-4, 0}, std::pair{99, 4}, std::pair{2, 2}}) {
        paged->set_page(asked);
        EXPECT_EQ(paged->get_page(), page);
        advance_seconds(3);
        EXPECT_NEAR(view_x(), -1000.0f * page, 0.11f);
    }
}

// Checks two ways back to the origin: the helper called directly, which must clear the clip offset
// too, and the component when its view is switched off and on.
TEST_F(PagedView, ScrollResetAndPanelResetPutTheViewBack) {
    GUIPanelResetHelper helper(view->get_component<engine::UIPanel>());
    engine::move_panel(*view, {-1234, 0, 0});
    helper.ResetScroll();
    EXPECT_EQ(view->transform().local_position(), engine::Vec3(0.0f));
    EXPECT_EQ(view->get_component<engine::UIPanel>()->clip_offset(), engine::Vec2(0.0f));

    view->add_component<scroll_reset>();
    engine::move_panel(*view, {-777, 0, 0});
    view->set_active(false);
    view->set_active(true);
    EXPECT_EQ(view->transform().local_position(), engine::Vec3(0.0f));
}

// Card 23 is on page 23 / 10 = 2 as number 23 % 10 = 3. Card 50 would need page 5, and the last is
// 4.
TEST_F(PagedView, FindsCardsTenToAPage) {
    engine::Transform* card = paged->get_card_pos(23);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->object().name(), "card_3");
    EXPECT_EQ(card->object().parent()->name(), "page_2");
    EXPECT_EQ(paged->get_card_pos(50), nullptr);
}

}  // namespace
}  // namespace room_ui::testing
