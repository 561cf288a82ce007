// What the window reads of a material beyond its properties: where it lays its main texture (neutral
// unless set) and whether it adds itself to what lies behind.

#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/render/material_draw.h"

namespace engine {
namespace {

TEST(MaterialPlacement, TheMainTexturesScaleAndOffsetReachTheDrawRecord) {
    Material m;
    EXPECT_EQ(m.texture_offset("_MainTex"), Vec2(0.0f));
    EXPECT_EQ(m.texture_scale("_MainTex"), Vec2(1.0f));
    EXPECT_FALSE(material_draw(&m).main_uv_moved());
    EXPECT_FALSE(m.has_property("_MainTex"));  // a placement is not a texture

    m.set_texture_offset("_MainTex", {0.25f, 12.5f});  // never wrapped here: the shader repeats it
    m.set_texture_scale("_MainTex", {2, 3});
    m.set_texture_offset("_lips", {0.5f, 0.5f});
    const MaterialDraw d = material_draw(&m);
    EXPECT_EQ(d.main_uv, (Vec4{2, 3, 0.25f, 12.5f}));
    EXPECT_TRUE(d.main_uv_moved());
    EXPECT_EQ(m.texture_offset("_lips"), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(m.texture_scale("_lips"), Vec2(1.0f));

    m.set_texture_offset("_MainTex", {0, 0});
    m.set_texture_scale("_MainTex", {1, 1});
    EXPECT_FALSE(material_draw(&m).main_uv_moved());
}

TEST(MaterialPlacement, AnAdditiveShaderDrawsAfterTheOpaqueMeshesByAdding) {
    Material glow("glow", "Particles/Additive");
    const MaterialDraw d = material_draw(&glow);
    EXPECT_TRUE(d.additive);
    EXPECT_TRUE(d.blended);
    EXPECT_FALSE(material_draw(nullptr).additive);
    Material plain;
    EXPECT_FALSE(material_draw(&plain).additive);
}

TEST(MaterialPlacement, TheAtlasShaderPlacesTheSheetByItsFourRates) {
    Material atlas("icons", atlas_rect_shader);
    EXPECT_FALSE(material_draw(&atlas).main_uv_moved()) << "unset rates show the whole sheet";

    atlas.set_float("_WidthRate", 0.25f);
    atlas.set_float("_HeightRate", 0.5f);
    atlas.set_float("_XOffset", 0.75f);
    atlas.set_float("_YOffset", 1.0f);
    atlas.set_texture_offset("_MainTex", {0.5f, 0.5f});  // the rates hold, not the placement
    EXPECT_EQ(material_draw(&atlas).main_uv, (Vec4{0.25f, 0.5f, 0.75f, 0.5f})) << "the top right quarter";

    Material other("icons", "Standard");
    other.set_float("_WidthRate", 0.25f);
    EXPECT_FALSE(material_draw(&other).main_uv_moved()) << "other shaders do not read the rates";
}

}  // namespace
}  // namespace engine
