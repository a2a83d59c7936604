/*
 * Spawns a ScriptedTableOffset in a running world and checks where its table ends up. Widgets go
 * under UIParent(), which is the table object, and the table hangs from table_offset, which hangs
 * from the component's own object. The tests call OnUIAdded() themselves once the widgets are in,
 * then measure the table's bounds as tableOffsetParent sees them. A centring also leaves one
 * warning in the log, so the tests count warnings to tell whether and how often the table was
 * moved.
 */
#include <gtest/gtest.h>

#include "RegisteredApp.h"
#include "debug/scripted/ScriptedUI.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UIChildren.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/WidgetBounds.h"

namespace zentorra::debug {
namespace {

using engine::GameObject;
using engine::ui::Transform;

class OffsetTable : public test::RegisteredApp {
protected:
    // A widget of the given size, as a generator adds one to the table.
    static GameObject& AddWidget(ScriptedTableOffset& offset, const char* name, float width,
                                 float height) {
        GameObject& cell = engine::ui::AddChild(offset.UIParent(), name);
        cell.AddComponent<engine::ui::UISprite>().SetDimensions(width, height);
        return cell;
    }
    // The table's widgets as its parent sees them: centred when the box's middle is at 0.
    static engine::ui::Rect Seen(const ScriptedTableOffset& offset) {
        // A table without bounds yields an empty rectangle at 1e6, far from the centre, so
        // ExpectCentred fails on it instead of passing by chance.
        return engine::ui::CalculateRelativeWidgetBounds(*offset.tableOffsetParent,
                                                         *offset.tableGameObject)
            .value_or(engine::ui::Rect{1e6F, 1e6F, 0, 0});
    }
    static void ExpectCentred(const ScriptedTableOffset& offset, float width, float height,
                              const char* when) {
        const engine::ui::Rect box = Seen(offset);
        EXPECT_NEAR(box.width, width, 1e-3) << when;
        EXPECT_NEAR(box.height, height, 1e-3) << when;
        // The box is given by a corner and a size, so its middle is the corner plus half the size:
        // a box 180 wide has to start at -90.
        EXPECT_NEAR(box.x + box.width / 2, 0, 1e-3) << when;
        EXPECT_NEAR(box.y + box.height / 2, 0, 1e-3) << when;
    }
};

TEST_F(OffsetTable, ElementsLandInTheTableObjectUnderTheOffsetObject) {
    auto& offset = world.Spawn<ScriptedTableOffset>("Offset");
    ASSERT_TRUE(offset.tableOffsetParent);
    ASSERT_TRUE(offset.tableGameObject);
    EXPECT_EQ(offset.tableOffsetParent->Name(), "table_offset");
    EXPECT_EQ(offset.tableOffsetParent->Parent(), &offset.gameObject());
    EXPECT_EQ(offset.tableGameObject->Name(), "table");
    EXPECT_EQ(offset.tableGameObject->Parent(), offset.tableOffsetParent.Get());
    EXPECT_EQ(&offset.UIParent(), offset.tableGameObject.Get());
    EXPECT_EQ(&offset.Table(), offset.tableGameObject->GetComponent<engine::ui::UITable>());
}

TEST_F(OffsetTable, AnAddedWidgetReLaysTheTableAndCentresItKeepingItsDepth) {
    auto& offset = world.Spawn<ScriptedTableOffset>("Offset");
    offset.Table().columns = 2;
    Transform& table = Transform::Of(*offset.tableGameObject);
    // The depth is set to something other than 0 so that a centring which overwrote z would show.
    table.SetLocalPosition({0, 0, 3});
    // Two columns: 120 and 60 wide; two rows: 80 and 20 high.
    AddWidget(offset, "a", 100, 40);
    // With two columns, a and b share the first row and c starts the second. Column one takes the
    // wider of 100 and 120, row one the taller of 40 and 80, which makes 120 + 60 = 180 by 80 + 20
    // = 100.
    AddWidget(offset, "b", 60, 80);
    AddWidget(offset, "c", 120, 20);
    const engine::log::Capture log;
    offset.OnUIAdded();
    ExpectCentred(offset, 180, 100, "after the addition");
    EXPECT_EQ(table.localPosition().z, 3);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1u);
    // The table spreads right and down from its origin, so centring 180 by 100 moves it half the
    // width left and half the height up.
    EXPECT_TRUE(log.Contains("ScriptedTableOffset: table at (-90, 50, 3)"));
}

TEST_F(OffsetTable, ShowingItAgainReCentresWithoutReLaying) {
    auto& offset = world.Spawn<ScriptedTableOffset>("Offset");
    AddWidget(offset, "a", 100, 40);
    GameObject& moved = AddWidget(offset, "b", 60, 40);
    offset.OnUIAdded();
    ExpectCentred(offset, 160, 40, "after the addition");

    Transform& cell = Transform::Of(moved);
    const engine::ui::Vec3 laidAt = cell.localPosition();
    // Moving b right by 40 widens the box from 160 to 200. A second layout would put b back, so
    // the shifted cell and the new width together show that only the centring ran again.
    cell.SetLocalPosition({laidAt.x + 40, laidAt.y, laidAt.z});
    offset.gameObject().SetActive(false);
    // Capturing starts after the first centring, so the one warning counted below comes from the
    // reactivation. No frame is stepped, so the centring has to happen within SetActive(true).
    const engine::log::Capture log;
    offset.gameObject().SetActive(true);
    EXPECT_EQ(cell.localPosition().x, laidAt.x + 40) << "the table was laid out again";
    ExpectCentred(offset, 200, 40, "after it was shown again");
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 1u);
}

TEST_F(OffsetTable, AnEmptyTableStaysWhereItIs) {
    auto& offset = world.Spawn<ScriptedTableOffset>("Offset");
    const engine::log::Capture log;
    // With no widgets there is nothing to centre: the table keeps its position of 0, 0 and no
    // warning is written.
    offset.OnUIAdded();
    const engine::ui::Vec3 at = Transform::Of(*offset.tableGameObject).localPosition();
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);
    EXPECT_EQ(log.Count(engine::log::Level::Warning), 0u);
}

}  // namespace
}  // namespace zentorra::debug
