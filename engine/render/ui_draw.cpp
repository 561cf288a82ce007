/*
 * Builds the interface's draw list in three steps: walk the hierarchy under each UI root, sort the
 * widgets found, then draw them one after another. The walk carries alpha, panel depth and clip
 * downwards and stores a copy with each widget, so drawing needs no second look at the parents.
 * Each widget drawn adds one item to the frame and its triangles to the shared list. Labels may
 * fill the glyph atlas on the way, in which case the whole build is run a second time on an
 * emptied atlas.
 */
#include "engine/render/ui_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/device/device.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/placeholder.h"
#include "engine/render/text_draw.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/text/font.h"
#include "engine/ui/atlas.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_root.h"

namespace engine {

namespace {

// What the walk down the hierarchy carries (the same rules as hierarchy_alpha and the hit test).
struct Context {
    // Null until the walk reaches a root; widgets are gathered and clips applied only once it is
    // set.
    const UIRoot* root = nullptr;
    Mat4 root_inverse{1.0f};
    float alpha = 1.0f;
    int panel_depth = 0;
    std::optional<UIBounds> clip;  // UI units; the intersection of the clipping panels above
    // Set when the clips have no common area, and inherited by everything below.
    bool clipped_away = false;
};

// A widget that passed the visibility tests, with the context it was found under, since the walk's
// own context is gone by the time it is drawn.
struct Entry {
    const UIWidget* widget;
    Mat4 to_ui;
    float alpha;
    int panel_depth;
    std::optional<UIBounds> clip;
    std::size_t order;
};

UIBounds intersect(const UIBounds& a, const UIBounds& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// Areas that only share an edge count as overlapping.
bool overlaps(const UIBounds& a, const UIBounds& b) {
    return a.max.x >= b.min.x && a.min.x <= b.max.x && a.max.y >= b.min.y && a.min.y <= b.max.y;
}

// Builds one frame. collect() must run before emit(), which points m_entry at one entry after
// another; to_screen, scissor, tint and begin_item all read m_entry, so they work only during
// emit(). m_entries must not grow then, or m_entry would be left pointing at freed storage.
class Builder {
  public:
    Builder(UIFrame& out, GlyphAtlas& atlas) : m_out(out), m_atlas(atlas) {
        m_px_per_unit = 1.0f / UIRoot::scale();
        m_drawn_scale = device().drawn_scale_y();
        m_half = Vec2(float(device().screen_width()), float(device().screen_height())) * 0.5f;
        // Untextured shapes draw from the atlas's solid texels, so the whole interface except
        // pictures shares one texture.
        m_white = atlas.solid_uv();
        // Needs m_half and m_px_per_unit set above. A 1280 x 720 screen at 0.75 pixels a unit
        // gives about -853..853 by -480..480, with the origin in the middle.
        m_screen = {-m_half / m_px_per_unit, m_half / m_px_per_unit};
    }

    void collect() {
        // From each outermost root down, in hierarchy order: the walk of the whole scene it replaces
        // drew nothing outside the roots, and met them in this order.
        for (const UIRoot* root : UIRoot::roots()) {
            const SceneObject& o = root->object();
            // The comparison with get_component lets only one of several UIRoots on the same
            // object through, so its subtree is not drawn twice.
            if (!o.active_in_hierarchy() || o.get_component<UIRoot>() != root) continue;
            const std::optional<Context> above = context_above(o);
            if (above) visit(o, *above);
        }
        // Earlier entries are drawn first and so lie underneath. Panel depth outranks widget
        // depth, and `order` settles what is left, so the result does not depend on the sort.
        std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
            if (a.panel_depth != b.panel_depth) return a.panel_depth < b.panel_depth;
            if (a.widget->depth() != b.widget->depth()) return a.widget->depth() < b.widget->depth();
            return a.order < b.order;
        });
    }

    void emit() {
        for (const Entry& e : m_entries) {
            m_entry = &e;
            if (const auto* s = dynamic_cast<const UISprite*>(e.widget)) {
                sprite(*s);
            } else if (const auto* t = dynamic_cast<const UITexture*>(e.widget)) {
                texture(*t);
            } else if (const auto* l = dynamic_cast<const UILabel*>(e.widget)) {
                label(*l);
            }
        }
    }

  private:
    // What the walk from the scene's root would carry into the object, or nothing when the object
    // lies under another root (whose walk draws it).
    static std::optional<Context> context_above(const SceneObject& object) {
        // Filled from the parent upwards and read backwards below, so that the panel nearest the
        // object is the last to set the depth.
        std::vector<const SceneObject*> path;
        for (const SceneObject* o = object.parent(); o; o = o->parent()) {
            if (o->get_component<UIRoot>()) return std::nullopt;
            path.push_back(o);
        }
        // Root and clip stay unset: visit() sets the root on the object itself, and a clip counts
        // only under a root.
        Context ctx;
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            for (const auto& c : (*it)->components()) {
                if (const auto* r = dynamic_cast<const UIRect*>(c.get())) ctx.alpha *= r->alpha();
            }
            if (const auto* panel = (*it)->get_component<UIPanel>()) ctx.panel_depth = panel->depth();
        }
        return ctx;
    }

    // `ctx` is taken by value, so what an object changes reaches its children but not its
    // siblings. An object's widgets are gathered before its children's, which puts children on top
    // at equal depths.
    void visit(const SceneObject& object, Context ctx) {
        if (!object.active_in_hierarchy()) return;
        if (const auto* root = object.get_component<UIRoot>()) {
            ctx.root = root;
            ctx.root_inverse = object.transform().world_to_local();
        }
        // This has to come before the widgets are gathered, so that the alpha stored with each one
        // already includes its own.
        for (const auto& c : object.components()) {
            if (const auto* r = dynamic_cast<const UIRect*>(c.get())) ctx.alpha *= r->alpha();
        }
        if (const auto* panel = object.get_component<UIPanel>()) {
            ctx.panel_depth = panel->depth();
            // A disabled panel still sets the depth above, but does not clip.
            if (panel->clips() && panel->enabled() && ctx.root) {
                const UIBounds b = panel->ui_clip_bounds();
                ctx.clip = ctx.clip ? intersect(*ctx.clip, b) : b;
                if (ctx.clip->max.x < ctx.clip->min.x || ctx.clip->max.y < ctx.clip->min.y)
                    ctx.clipped_away = true;
            }
        }
        // Only the gathering is skipped here; the children are visited all the same.
        if (ctx.root && !ctx.clipped_away && ctx.alpha >= 0.001f) {
            for (const auto& c : object.components()) {
                const auto* w = dynamic_cast<const UIWidget*>(c.get());
                if (!w || !w->enabled()) continue;
                const Mat4 to_ui = ctx.root_inverse * object.transform().local_to_world();
                // Off the screen (a pool's parked copies, a page slid away) or outside its panel's clip:
                // nothing of it shows, so nothing of it is drawn.
                const UIBounds b = bounds_in_ui(to_ui, w->local_min(), w->local_max());
                if (!overlaps(b, m_screen) || (ctx.clip && !overlaps(b, *ctx.clip))) continue;
                // The size before insertion is the entry's running number in hierarchy order.
                m_entries.push_back({w, to_ui, ctx.alpha, ctx.panel_depth, ctx.clip, m_entries.size()});
            }
        }
        for (const auto& child : object.children()) visit(*child, ctx);
    }

    // All four corners are mapped because under a rotation any of them can be the outermost. Min
    // and max both start at the first corner, so the box does not take in the origin by accident.
    static UIBounds bounds_in_ui(const Mat4& to_ui, Vec2 min, Vec2 max) {
        UIBounds b{Vec2(to_ui * Vec4(min, 0, 1)), Vec2(to_ui * Vec4(min, 0, 1))};
        b.include(Vec2(to_ui * Vec4(max.x, min.y, 0, 1)));
        b.include(Vec2(to_ui * Vec4(max, 0, 1)));
        b.include(Vec2(to_ui * Vec4(min.x, max.y, 0, 1)));
        return b;
    }

    // From the widget's own space through UI units to pixels: a point at 100 units right of the
    // centre, at 0.75 pixels a unit on a 1280 wide screen, lands at 75 + 640 = 715.
    Vec2 to_screen(Vec2 local) const {
        return Vec2(m_entry->to_ui * Vec4(local, 0, 1)) * m_px_per_unit + m_half;
    }

    std::optional<ScreenRect> scissor() const {
        if (!m_entry->clip) return std::nullopt;
        // Rounded outwards, so a pixel the clip only partly covers is still drawn: edges at 322.5
        // and 397.5 become 322 and 398.
        const Vec2 lo = glm::floor(m_entry->clip->min * m_px_per_unit + m_half);
        const Vec2 hi = glm::ceil(m_entry->clip->max * m_px_per_unit + m_half);
        return ScreenRect{int(lo.x), int(lo.y), std::max(0, int(hi.x - lo.x)), std::max(0, int(hi.y - lo.y))};
    }

    // The reference points into the frame's items and holds only until the next item is added.
    UIDrawItem& begin_item(UIDrawKind kind, Color colour) {
        const UIWidget& w = *m_entry->widget;
        UIBounds screen{to_screen(w.local_min()), to_screen(w.local_min())};
        screen.include(to_screen(Vec2(w.local_max().x, w.local_min().y)));
        screen.include(to_screen(w.local_max()));
        screen.include(to_screen(Vec2(w.local_min().x, w.local_max().y)));
        return m_out.items.emplace_back(UIDrawItem{&w, kind, screen, scissor(), colour, 0});
    }

    Color tint() const {
        Color c = m_entry->widget->colour();
        // Replaced, not multiplied: the entry's alpha already holds the widget's own along with
        // those above it.
        c.a = m_entry->alpha;
        return c;
    }

    // A polygon of local points, fanned from its first; texture coordinates follow the widget's
    // rectangle (or `uv_rect`: x, y, width, height with y from the bottom, as pictures are given).
    void polygon(const std::vector<Vec2>& local, std::shared_ptr<const Texture> texture, Color colour,
                 Vec4 uv_rect = Vec4(0, 0, 1, 1)) {
        if (local.size() < 3) return;
        const UIWidget& w = *m_entry->widget;
        const Vec2 min = w.local_min(), size = w.local_max() - w.local_min();
        // Noted before the pointer is moved from on the next line, because `vertex` still needs
        // the answer afterwards.
        const bool textured = texture != nullptr;
        m_out.list.set_state(textured ? std::move(texture) : m_atlas.texture(), scissor());
        const Rgba8 c = to_rgba8(colour);
        auto vertex = [&](Vec2 p) {
            Vec2 uv = m_white;
            if (textured) {
                // The share is taken of the whole widget, not of the polygon, so a partly filled
                // sprite shows part of its picture instead of a squeezed one.
                const Vec2 t = (p - min) / size;
                // With a `uv_rect` of 0.5, 0, 0.5, 1 the left edge gets u = 0.5 and the right edge
                // 1. Heights count from the bottom in `uv_rect` but from the top in v, hence the 1
                // minus.
                uv = Vec2(uv_rect.x + t.x * uv_rect.z, 1.0f - (uv_rect.y + t.y * uv_rect.w));
            }
            return DrawVertex{to_screen(p), uv, c};
        };
        const DrawVertex first = vertex(local[0]);
        // Gives two triangles less than there are points. The fan covers the shape properly only
        // if the first point sees the whole outline, as in a convex polygon or a radial fill begun
        // at its centre.
        for (std::size_t i = 1; i + 1 < local.size(); ++i)
            m_out.list.add_triangle(first, vertex(local[i]), vertex(local[i + 1]));
    }

    // The rectangle a filled sprite shows, or for radial fills its outline from the centre.
    static std::vector<Vec2> fill_shape(const UISprite& s) {
        Vec2 min = s.local_min(), max = s.local_max();
        const float f = s.type() == UISpriteType::filled ? s.fill_amount() : 1.0f;
        // An empty shape makes sprite() leave the widget out, item and all.
        if (f <= 0.0f) return {};
        if (f < 1.0f && s.fill_direction() == UIFillDirection::radial_360)
            return radial(min, max, f, s.invert_fill());
        if (f < 1.0f && s.fill_direction() == UIFillDirection::horizontal) {
            // A 400 wide sprite from -200 to 200 filled to 0.25 keeps 100 units: -200..-100, or
            // 100..200 when inverted.
            const float w = (max.x - min.x) * f;
            if (s.invert_fill())
                min.x = max.x - w;
            else
                max.x = min.x + w;
        } else if (f < 1.0f) {
            const float h = (max.y - min.y) * f;
            if (s.invert_fill())
                min.y = max.y - h;
            else
                max.y = min.y + h;
        }
        // Counter-clockwise from the bottom-left; placeholder() reads points 0 and 2 as the min
        // and max.
        return {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
    }

    // From the top, clockwise (counter-clockwise when inverted), the rays cut at the rectangle.
    static std::vector<Vec2> radial(Vec2 min, Vec2 max, float f, bool invert) {
        const Vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
        std::vector<Vec2> points{centre};
        const int steps = std::max(2, int(std::ceil(f * 48.0f)));
        for (int i = 0; i <= steps; ++i) {
            // Angle 0 points up because x takes the sine and y the cosine. A fill of 0.25 ends at
            // a quarter turn, pointing right, or left when inverted.
            const float a = f * 2.0f * pi * float(i) / float(steps) * (invert ? -1.0f : 1.0f);
            const Vec2 d(std::sin(a), std::cos(a));
            // The ray stops at whichever side it meets first. A component near zero never reaches
            // its side, so a huge distance stands in for the division and the other side decides.
            const float t = std::min(std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f,
                                     std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f);
            points.push_back(centre + d * t);
        }
        return points;
    }

    static std::vector<Vec2> rounded(Vec2 min, Vec2 max, float radius) {
        // Limited to half of each side, so the corner centres cannot pass one another.
        radius = std::min({radius, (max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f});
        std::vector<Vec2> points;
        // Counter-clockwise from the top-right, in step with the quarter turns below: corner 0
        // sweeps 0 to 90 degrees, corner 1 sweeps 90 to 180. Another order would tangle the
        // outline.
        const Vec2 centres[4] = {{max.x - radius, max.y - radius},
                                 {min.x + radius, max.y - radius},
                                 {min.x + radius, min.y + radius},
                                 {max.x - radius, min.y + radius}};
        constexpr int segments = 5;
        for (int corner = 0; corner < 4; ++corner) {
            for (int i = 0; i <= segments; ++i) {
                const float a = (float(corner) + float(i) / segments) * pi * 0.5f;
                points.push_back(centres[corner] + Vec2(std::cos(a), std::sin(a)) * radius);
            }
        }
        return points;
    }

    void placeholder(std::string_view name, const std::vector<Vec2>& shape, bool is_rect) {
        const Color base = placeholder_colour(name);
        const Color t = tint();
        // The tint colours the fill, but alpha comes from the tint alone.
        const Color fill{base.r * t.r, base.g * t.g, base.b * t.b, t.a};
        begin_item(UIDrawKind::placeholder, fill);
        if (!is_rect) {
            polygon(shape, nullptr, fill);
            return;
        }
        const Vec2 min = shape[0], max = shape[2];
        const float radius = std::min(12.0f, std::min(max.x - min.x, max.y - min.y) * 0.25f);
        const Color edge{fill.r * 0.65f, fill.g * 0.65f, fill.b * 0.65f, fill.a};
        polygon(rounded(min, max, radius), nullptr, edge);
        // Like the radius, limited to a quarter of the shorter side, so the inset cannot exceed
        // the radius and the inner shape keeps some area. The darker outer shape drawn before
        // shows around it as an edge.
        const float inset = std::min(2.0f, std::min(max.x - min.x, max.y - min.y) * 0.25f);
        polygon(rounded(min + inset, max - inset, radius - inset), nullptr, fill);
    }

    void sprite(const UISprite& s) {
        const UISpriteFrame* frame = s.frame();
        // Without a border there is nothing to keep unstretched, so such a sprite is drawn as a
        // plain picture below.
        if (frame && s.type() == UISpriteType::sliced && frame->border != Vec4(0.0f)) {
            begin_item(UIDrawKind::picture, tint());
            sliced(s, *frame);
            return;
        }
        const std::vector<Vec2> shape = fill_shape(s);
        if (shape.empty()) return;
        const bool is_rect = shape.size() == 4;
        if (frame) {
            begin_item(UIDrawKind::picture, tint());
            polygon(shape, frame->texture, tint(), frame->uv_rect);
        } else {
            placeholder(s.sprite_name(), shape, is_rect);
        }
    }

    // Nine pieces: the corners keep their size, the edges stretch along, the middle both ways. Borders
    // wider than the widget shrink in proportion.
    void sliced(const UISprite& s, const UISpriteFrame& frame) {
        const Vec2 min = s.local_min(), max = s.local_max(), size = max - min;
        Vec4 b = frame.border;  // left, bottom, right, top, in pixels = UI units
        if (b.x + b.z > size.x) b.x = b.z = size.x * 0.5f;
        if (b.y + b.w > size.y) b.y = b.w = size.y * 0.5f;
        const float xs[4] = {min.x, min.x + b.x, max.x - b.z, max.x};
        const float ys[4] = {min.y, min.y + b.y, max.y - b.w, max.y};
        const Vec4 uv = frame.uv_rect;
        // Texture share of one picture pixel. The cuts use the frame's full border, not the shrunk
        // `b`, so a squeezed corner still shows its whole part of the picture: 8 of 32 pixels over
        // a full sheet is 0.25.
        const Vec2 to_uv(uv.z / frame.size.x, uv.w / frame.size.y);
        const float us[4] = {uv.x, uv.x + frame.border.x * to_uv.x, uv.x + uv.z - frame.border.z * to_uv.x,
                             uv.x + uv.z};
        const float vs[4] = {uv.y, uv.y + frame.border.y * to_uv.y, uv.y + uv.w - frame.border.w * to_uv.y,
                             uv.y + uv.w};
        m_out.list.set_state(frame.texture, scissor());
        const Rgba8 c = to_rgba8(tint());
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Pieces without width or height are skipped, such as the column of a side that
                // has no border.
                if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
                const Vec2 corners[4] = {to_screen({xs[col], ys[row]}), to_screen({xs[col + 1], ys[row]}),
                                         to_screen({xs[col + 1], ys[row + 1]}),
                                         to_screen({xs[col], ys[row + 1]})};
                // Picture rows run from the top, so v is flipped.
                const Vec2 uvs[4] = {{us[col], 1 - vs[row]},
                                     {us[col + 1], 1 - vs[row]},
                                     {us[col + 1], 1 - vs[row + 1]},
                                     {us[col], 1 - vs[row + 1]}};
                m_out.list.add_quad(corners, uvs, c);
            }
        }
    }

    void texture(const UITexture& t) {
        const std::vector<Vec2> rect{t.local_min(), Vec2(t.local_max().x, t.local_min().y), t.local_max(),
                                     Vec2(t.local_min().x, t.local_max().y)};
        if (auto picture = t.main_texture()) {
            begin_item(UIDrawKind::picture, tint());
            polygon(rect, std::move(picture), tint(), t.uv_rect());
        } else {
            // Widgets without a path share the name "texture" and therefore one colour.
            placeholder(t.texture_path().empty() ? "texture" : t.texture_path(), rect, true);
        }
    }

    void label(const UILabel& l) {
        // Added before the glyph check, so a label without glyphs is still listed, with a count of
        // 0. Nothing else adds an item before the count is written through this reference.
        UIDrawItem& item = begin_item(UIDrawKind::text, tint());
        const TextLayout& layout = l.layout();
        if (layout.glyphs.empty()) return;
        // Glyphs are rasterised at the size they take in the drawn picture, so text stays sharp at any
        // window size.
        const float scale_on_screen = glm::length(Vec2(m_entry->to_ui[0])) * m_px_per_unit * m_drawn_scale;
        const int pixel_size = clamp_font_size(int(std::lround(float(l.font_size()) * scale_on_screen)));
        const Vec2 top_left(l.local_min().x, l.local_max().y);
        // add_text() only appends quads, so the texture and scissor must be in place before it.
        m_out.list.set_state(m_atlas.texture(), scissor());
        TextPaint paint;
        paint.tint = tint();
        if (l.gradient()) paint.gradient = TextGradient{l.gradient_top(), l.gradient_bottom()};
        if (l.effect() == LabelEffect::shadow || l.effect() == LabelEffect::outline) {
            paint.effect = l.effect() == LabelEffect::shadow ? TextEffect::shadow : TextEffect::outline;
            paint.effect_colour = l.effect_colour();
            paint.effect_offset = l.effect_distance();
        }
        // Dividing the font size by the size really used undoes the rounding and clamping, so
        // glyphs fill their laid-out space: 30 units made at 23 pixels scale by about 1.3.
        item.glyphs =
            add_text(m_out.list, m_atlas, layout, pixel_size, float(l.font_size()) / float(pixel_size),
                     float(l.font_size()), paint, [&](Vec2 p) { return to_screen(top_left + p); });
    }

    UIFrame& m_out;
    GlyphAtlas& m_atlas;
    float m_px_per_unit = 1.0f;
    float m_drawn_scale = 1.0f;  // drawn pixels per screen pixel
    Vec2 m_half{0.0f};
    UIBounds m_screen;  // the screen, in UI units
    Vec2 m_white{0.0f};
    std::vector<Entry> m_entries;
    const Entry* m_entry = nullptr;
};

// Both lists are emptied together, so a second build replaces the first instead of adding to it.
void build_once(UIFrame& out, GlyphAtlas& atlas) {
    out.list.clear();
    out.items.clear();
    Builder b(out, atlas);
    b.collect();
    b.emit();
}

}  // namespace

// Builds at most twice, so text too large for even an empty atlas ends in a warning and not in a
// loop.
void build_ui_frame(UIFrame& out, GlyphAtlas& atlas) {
    build_once(out, atlas);
    if (!atlas.full()) return;
    // The frame's text did not fit beside old glyphs: start over with this frame's only.
    atlas.start_over();
    // Everything is rebuilt, because the quads already made refer to glyph places that were given
    // up with the old contents.
    build_once(out, atlas);
    if (atlas.full())
        log_warning("glyph atlas: this frame's text does not fit; some characters are left out");
}

}  // namespace engine
