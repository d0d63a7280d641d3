/*
 * Draws small scenes off screen and compares single pixels, batch counts and glyph counts with
 * what is expected. Tests place plain squares and a made-up nine-slice image whose parts have
 * different colours, so that one pixel tells which part or layer ended up there. World coordinates
 * have y going up and are converted to picture rows in one helper.
 */
#include "platform/render/Device.h"
#include "tests/platform/Stage.h"

namespace dw {
namespace {

class RenderTest : public test::Stage {
 protected:
  RenderTest() {
    // Red edges, a green middle and one blue corner, each part 10 wide. The blue corner is at the
    // top left, as y goes down in SVG, and it shows up any flip.
    writeSvg(
        "images/frame.svg", "width='30' height='30' data-slice='10 10 10 10'",
        "<rect width='30' height='30' fill='#f00'/><rect x='10' y='10' width='10' height='10' fill='#0f0'/>"
        "<rect width='10' height='10' fill='#00f'/>");
  }

  /// Draws the scene and compares pixels, given in world coordinates.
  static void expectPixels(std::initializer_list<std::pair<Vec2, Color>> expected) {
    const Picture picture = director().capture();
    const float density = static_cast<float>(picture.width) / director().visibleSize().width;
    for (const auto& [point, wanted] : expected) {
      // Picture rows count from the top, so y is turned round. With a height of 400 and a density
      // of 1, y = 5 is read from row 394.
      const Color got = picture.at(static_cast<int>(point.x * density),
                                   picture.height - 1 - static_cast<int>(point.y * density));
      // The tolerance of 4 is for the three channels together, which leaves room for rounding but
      // not for another colour.
      const int error = std::abs(got.r - wanted.r) + std::abs(got.g - wanted.g) + std::abs(got.b - wanted.b);
      EXPECT_LE(error, 4) << testing::PrintToString(point) << " is " << testing::PrintToString(got);
    }
  }

  static Panel& square(Node& parent, Color color, float x) {
    return parent.add<Panel>(Size{40, 40}, color).setPosition(x, 0);
  }
};

// The blue child reaches from 30 to 70 behind its red parent, so red shows at 35. At 65 it covers
// the green square, since it is drawn along with its parent, after everything of order 0.
TEST_F(RenderTest, DrawsByZOrderThenArrivalWithNegativesBehindTheParent) {
  auto& top = square(scene(), kRed, 0).setZOrder(1);
  square(scene(), kGreen, 60);
  square(scene(), kBlue, 80);
  square(top, kBlue, 30).setZOrder(-1);
  expectPixels({{{35, 5}, kRed}, {{65, 5}, kBlue}, {{75, 5}, kGreen}, {{85, 5}, kBlue}});
}

TEST_F(RenderTest, ColourOpacityAndGreyCarryOverButABackgroundsAlphaDoesNot) {
  // Colour and opacity multiply down the tree: white times (255, 128, 0) at 128 of 255 over black
  // gives (128, 64, 0).
  square(scene().add().setColor({255, 128, 0}).add().setOpacity(128), Color::white(), 0);
  // The background is invisible, but its child is still drawn in full.
  square(square(scene(), kRed.withAlpha(0), 50), kGreen, 0);
  // Point (115, 15) hits the green middle of the image, which turns into an equal 149 on all
  // channels.
  scene().add().setGrey(true).add<Image>("frame.png").setPosition(115, 15);
  square(scene(), kBlue, 150).add<Image>("frame.png").setPosition(15, 15).setBlend(Blend::Additive);
  expectPixels(
      {{{5, 5}, {128, 64, 0}}, {{55, 5}, kGreen}, {{115, 15}, {149, 149, 149}}, {{165, 15}, {0, 255, 255}}});
}

TEST_F(RenderTest, ClipsNestedAndInverted) {
  auto& outer = scene().add<Panel>(Size{50, 50}).setClipping(true);
  // Starts at 30 within a parent that ends at 50, so its red shows just where both overlap, from
  // 30 up to 50.
  outer.add<Panel>(Size{50, 50})
      .setPosition(30, 0)
      .setClipping(true)
      .add<Panel>(Size{500, 500}, kRed)
      .setPosition(-99, -99);
  // Lies wholly outside the outer clip. Its own clip must not replace that one, or blue would show
  // at 95.
  outer.add<Panel>(Size{9, 9})
      .setPosition(90, 0)
      .setClipping(true)
      .add<Panel>(Size{500, 500}, kBlue)
      .setPosition(-99, -99);
  // The rectangle is the hole: moved up by 100 it spans 20 to 50 across and 120 to 150 up, and the
  // half-clear green is drawn around it.
  scene()
      .add<Cutout>(Rect{20, 20, 30, 30})
      .setPosition(0, 100)
      .add<Panel>(Size{99, 99}, kGreen.withAlpha(128));
  const Color dim{0, 128, 0}, none = Color::black();
  expectPixels({{{29, 5}, none},
                {{30, 5}, kRed},
                {{49, 49}, kRed},
                {{50, 5}, none},
                {{40, 50}, none},
                {{95, 5}, none},
                {{19, 130}, dim},
                {{20, 120}, none},
                {{49, 149}, none},
                {{50, 150}, dim},
                {{5, 105}, dim}});
}

// The points sit on both sides of each margin's edge. At a density of 3, for example, 9.7 falls on
// pixel 29, the last of a margin of 30 pixels, and 10 falls on pixel 30. In the flipped copy the
// blue corner has moved to the right.
TEST_F(RenderTest, ANineSliceKeepsItsMarginsSharpAtAnyDensity) {
  for (const Size frame : {Size{200, 400}, Size{600, 1200}}) {
    restart(frame);
    scene().add<Image>("frame.png").setAnchor(0, 0).setSize(190, 100);
    scene().add<Image>("frame.png").setAnchor(0, 0).setSize(190, 100).setFlippedX(true).setY(200);
    expectPixels({{{9.7, 95}, kBlue},
                  {{10, 95}, kRed},
                  {{9.7, 50}, kRed},
                  {{10, 10}, kGreen},
                  {{179.7, 89.7}, kGreen},
                  {{180, 50}, kRed},
                  {{5, 5}, kRed},
                  {{185, 295}, kBlue},
                  {{5, 295}, kRed}});
  }
}

TEST_F(RenderTest, ABarCutsAPlainImageAndResizesANineSlice) {
  writeSvg("images/plain.svg", "width='100' height='10'",
           "<rect width='100' height='10' fill='#f00'/><rect width='30' height='10' fill='#00f'/>");
  // Cut at 50, the image keeps its scale: blue still reaches to 30. Squeezed to half, it would end
  // at 15 and the pixel at 25 would be red.
  scene().add<LoadingBar>("plain.png", 50).setAnchor(0, 0);
  // The nine-slice is drawn 50 wide instead, with its right margin whole: green up to 40, then red
  // up to 50.
  scene().add<LoadingBar>("frame.png", 50).setAnchor(0, 0).setSize(100, 30).setY(50);
  expectPixels({{{25, 5}, kBlue},
                {{45, 5}, kRed},
                {{55, 5}, Color::black()},
                {{35, 65}, kGreen},
                {{45, 65}, kRed},
                {{55, 65}, Color::black()}});
}

TEST_F(RenderTest, APaintedImageWinsOverItsSvgAndAMissingOneIsLogged) {
  scene().add<Panel>(Size{200, 400}, kBlue);
  // Puts a PNG beside the SVG of the same name. The size tells which one was taken: 200 by 400
  // rather than 30 by 30.
  ASSERT_TRUE(director().screenshot((folder_.path() / "images/frame.png").string()));
  // With the panel gone, blue at (5, 5) can only come from the saved picture.
  scene().removeAllChildren();
  EXPECT_EQ(scene().add<Sprite>("frame.png").size(), Size(200, 400));

  const log::Capture capture;
  scene().add<Sprite>("nothing.png").setSize(50, 50);
  EXPECT_TRUE(capture.contains("nothing.png"));
  expectPixels({{{5, 5}, kBlue}});
}

TEST_F(RenderTest, ALabelsColourSparesItsOutlineAndAllLabelsShareOneBatch) {
  scene().add<Text>("■", 100).setColor(kRed).setOutline(30, kGreen).setPosition(100, 100);
  // Twenty labels of different size and text, all outlined; with the large one they must still go
  // out as a single batch.
  for (int i = 0; i < 20; ++i)
    scene().add<Text>(fmt::format("第{}关", i), 12 + i).setOutline(2).setPosition(100, 300);
  const Picture picture = director().capture();
  EXPECT_GT(std::ranges::count(picture.pixels, kGreen), 1000);
  expectPixels({{{100, 100}, kRed}});
  EXPECT_EQ(Device::offscreen().batches(), 1);
}

// Letters new to the atlas are written to it only when the frame is handed over, after they were drawn.
TEST_F(RenderTest, LettersNewToTheFrameKeepTheirPlaceBetweenPictures) {
  // The letter lies between two plain squares: at (112, 52) it covers the red one, and at (125,
  // 65) the blue one covers it.
  scene().add<Panel>(Size{40, 40}, kRed).setPosition(100, 40);
  scene().add<Text>("■", 91).setColor(kGreen).setOutline(2).setPosition(120, 60);
  scene().add<Panel>(Size{20, 20}, kBlue).setPosition(120, 60);
  expectPixels({{{112, 52}, kGreen}, {{125, 65}, kBlue}});
}

TEST_F(RenderTest, MovingAndPulsingALabelRasterisesNothing) {
  auto& label = scene().add<Text>("Level 升级").setOutline(2).setPosition(100, 100);
  // The first drawing puts the letters into the atlas, so the count taken next is the one that
  // must hold.
  director().draw();
  const auto glyphs = Device::offscreen().glyphs().glyphCount();
  // Moves by fractions of a pixel and grows at the same time, so that neither may lead to new
  // glyphs.
  label.run(act::spawn(act::moveBy(1, {13.3, 7.7}), act::scaleTo(1, 1.3)));
  for (int frame = 0; frame < 20; ++frame) {
    wait(kFrame);
    director().draw();
  }
  EXPECT_EQ(Device::offscreen().glyphs().glyphCount(), glyphs);
}

// The row below a list's edge has its letters before it scrolls into view, so that it comes in at no cost.
TEST_F(RenderTest, ALabelJustBelowAListsEdgeIsRasterisedBeforeItShows) {
  auto& list = scene().add<ScrollView>(Size{200, 100}).setInnerSize({200, 400});
  list.add<Text>("近", 30).setPosition(100, 350);
  // The view shows heights 300 to 400 of the content, so this label is just out of sight. Its
  // letters and size differ from the first label's, so nothing rasterised for that one could serve
  // it.
  list.add<Text>("远方", 31).setPosition(100, 250);
  director().draw();
  const auto glyphs = Device::offscreen().glyphs().glyphCount();
  // Scrolls by one full view, to heights 200 to 300, which brings the second label in; the glyph
  // count must stay as it was.
  list.setScrollOffset({0, 100});
  director().draw();
  EXPECT_EQ(Device::offscreen().glyphs().glyphCount(), glyphs);
}

}  // namespace
}  // namespace dw
