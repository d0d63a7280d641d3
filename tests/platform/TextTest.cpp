#include "core/Strings.h"
#include "platform/text/Font.h"
#include "platform/text/RichText.h"
#include "tests/platform/Stage.h"

namespace dw {
namespace {

using TextTest = test::Stage;

// Closing punctuation may not start a line nor an opening bracket end one: at width 80 the comma
// would come fifth, so 队 moves down with it and leaves 破晓小. At width 100 five ideographs would
// fit, but 发 would then stand alone, so 出 joins it, unless a written line break forces the split.
TEST_F(TextTest, BreaksLinesWhereAReaderWould) {
  // The line that must come out widest tells where the breaks fell. An ideograph is 20 wide.
  const struct {
    const char* text;
    float width;
    int lines;
    const char* widest;
  } cases[] = {
      {"破晓小队出发", 80, 2, "破晓小队"},
      {"破晓小队，走", 80, 2, "破晓小"},
      {"破晓小【队】", 80, 2, "破晓小"},
      {"破晓小队出发", 100, 2, "破晓小队"},
      {"破晓小队出发。", 100, 2, "破晓小队"},
      {"破晓小队出\n发", 100, 2, "破晓小队出"},
      {"破晓", 20, 2, "破"},
      {"攻击12345", 80, 2, "12345"},
      {"go westward now", 110, 3, "westward"},
      {"one\n\nthree", 0, 3, "three"},
      {"mmmmmmm", 60, 3, "mmm"},
      {"破", 5, 1, "破"},
  };
  for (const auto& [text, width, lines, widest] : cases) {
    Text label(text, 20);
    // Shrinking is off so that the text keeps size 20 and has to wrap. Width 0 means no wrapping,
    // and a single ideograph wider than its line still takes one line.
    label.setShrink(false).setWrapWidth(width);
    EXPECT_EQ(label.lineCount(), lines) << text;
    EXPECT_EQ(label.height(), static_cast<float>(lines * 24)) << text;
    EXPECT_NEAR(label.textSize().width, measureText(widest, 20).width, 1) << text;
  }
}

TEST_F(TextTest, AWordWiderThanItsLineShrinksWhileReadableAndIsThenCut) {
  // A hyphen joins a word: the line breaks before it.
  Text joined("Opening Clean-Up", 20);
  // Wide enough for a break after the hyphen, which would also give two lines, so it is the width
  // below that tells the two apart.
  joined.setWrapWidth(measureText("Opening Clean-", 20).width + 1);
  EXPECT_EQ(joined.lineCount(), 2);
  EXPECT_NEAR(joined.textSize().width, measureText("Clean-Up", 20).width, 1);

  const float whole = measureText("Tranquilizer", 24).width;
  const struct {
    float share;  // of the word's width that the line has
    float largest, smallest;
  } cases[] = {{1.1f, 24, 20},
               {1.6f, kReadableFontSize + 1, kReadableFontSize},
               {3, kReadableFontSize + 1, kReadableFontSize}};
  for (const auto& [share, largest, smallest] : cases) {
    Text word("Tranquilizer", 24);
    // At a share of 1.1 the word fits at about 24 / 1.1 = 21.8. At 3 it would need size 8, so the
    // size stops near kReadableFontSize and the rest is cut, which does not count as overflow.
    word.setWrapWidth(whole / share);
    EXPECT_EQ(word.lineCount(), 1) << share;
    EXPECT_LE(word.textSize().width, whole / share + .5f) << share;
    EXPECT_LE(word.drawnFontSize(), largest) << share;
    EXPECT_GE(word.drawnFontSize(), smallest) << share;
    EXPECT_FALSE(word.overflows()) << share;
  }
}

TEST_F(TextTest, ShrinksIntoItsBoxAndReportsWhatStillDoesNotFit) {
  Text label("破晓小队出发", 20);
  EXPECT_EQ(label.size(), Size(120, 24));
  EXPECT_NEAR(label.setMaxWidth(100).width(), 98, 2);
  EXPECT_FALSE(label.overflows());
  EXPECT_TRUE(label.setMaxWidth(60).overflows());

  // The text is 120 by 24 at full size, so this box asks for the same factor both ways, 5/6, and
  // one line just fits.
  label.setSize(100, 20);
  EXPECT_EQ(label.lineCount(), 1);
  EXPECT_FALSE(label.overflows());
  EXPECT_TRUE(label.setShrink(false).overflows());

  Button button({}, "A rather long title");
  EXPECT_LE(button.setSize(180, 60).title().width(), 160);
}

TEST_F(TextTest, TextsMadeFromTheStoreAreMadeAgainInANewLanguage) {
  // Keys that code names are stored under the prefix that loading gives them.
  stringStore().add("loc_testDay", {"第%d天", "Day %d"});
  stringStore().add("loc_testWornBy", {"%s装备中", "Worn by %s"});
  stringStore().setLanguage("en");
  Node root;
  Text& day = root.add<Text>().setTextKey("testDay", 3);
  std::string wearer = "Mint";
  Text& worn = root.add<Text>().setTextKey("testWornBy", Verbatim{wearer});
  // Verbatim has kept the value it was given, so the label goes on saying Mint.
  wearer = "Gone";
  Text& made = root.add<Text>().setTextBy(inEveryLanguage([] { return MY_STRING("testDay", 8) + "!"; }));
  // setText drops the key, so relabelling leaves this one alone.
  Text& plain = root.add<Text>().setTextKey("testDay", 1).setText("Marlowe");
  // A value that has words of its own is read again too, whole.
  stringStore().add("loc_testMedic", {"军医", "Medic"});
  Text& medic = root.add<Text>().setTextKey("testWornBy", TextKey{"testMedic"});
  const auto days = inEveryLanguage([] { return MY_STRING("testDay", 2); });
  // Relabelling runs the filler again on an emptied label, so +1 does not appear twice.
  RichText& runs =
      root.add<RichText>().fillBy([days](RichText& label) { label.addText(days()).addText("+1"); });
  RichText& once = root.add<RichText>().fillBy([days](RichText& label) { label.addText(days()); });
  // Clearing by hand drops the filler too.
  once.clear().addText("Marlowe");

  stringStore().setLanguage("ch");
  relabel(root);
  EXPECT_EQ(day.text(), "第3天");
  EXPECT_EQ(worn.text(), "Mint装备中");
  EXPECT_EQ(made.text(), "第8天!");
  EXPECT_EQ(plain.text(), "Marlowe");
  EXPECT_EQ(medic.text(), "军医装备中");
  EXPECT_EQ(runs.shownText(), "第2天+1");
  EXPECT_EQ(once.shownText(), "Marlowe");
}

TEST_F(TextTest, RichTextWrapsRunsAndImagesTogether) {
  writeSvg("images/coin.svg", "width='80' height='80'", "");
  RichText text(100, 20);
  text.addText("破晓").addText("小队", kRed).addImage("coin.png", 40).addText("出发");
  // Four ideographs take 80 and the coin 40, which passes 100, so the coin opens a second line: 24
  // for the text above and 40 for the coin.
  EXPECT_EQ(text.size(), Size(100, 24 + 40));
  EXPECT_EQ(text.children().at(0)->box(), Rect(0, 0, 40, 40));
  EXPECT_EQ(text.shownText(), "破晓小队出发");
  EXPECT_EQ(text.clear().childCount(), 0u);
}

TEST_F(TextTest, DigitsAdvanceByTheirFontAndSkipWhatItLacks) {
  writeSvg("fonts/hit.svg", "width='40' height='20'", "<rect x='20' width='20' height='20' fill='#f00'/>");
  write("fonts/hit.fnt",
        "common lineHeight=20\npage id=0 file=\"hit.png\"\n"
        "char id=48 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=18\n"
        "char id=49 x=20 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=12\n");
  // The advances 18 + 18 + 12 make 48, and the unknown ? adds none. The 1 starts at x 36, so the
  // pixel at 40 is red, while 30 lies in the second 0, whose half of the image is transparent.
  EXPECT_EQ(scene().add<DigitText>("fonts/hit.plist", "0?01").setAnchor(0, 0).size(), Size(48, 20));
  const Picture picture = director().capture();
  EXPECT_EQ(picture.at(30, 390), Color::black());
  EXPECT_EQ(picture.at(40, 390), kRed);
}

TEST_F(TextTest, ALetterDrawnAfterItsOutlineIsTheSameAsOneDrawnAlone) {
  Font& font = Font::shared();
  const auto same = [](const Font::Bitmap& a, const Font::Bitmap& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
           a.coverage == b.coverage;
  };
  for (const char32_t letter : {U'破', U'g'}) {
    const Font::Bitmap alone = font.render(letter, 23.25f, 0, .5f);
    const Font::Bitmap outlineAlone = font.render(letter, 23.25f, 3, .5f);
    const Font::Bitmap outline = font.render(letter, 23.25f, 3, .5f);
    EXPECT_TRUE(same(outline, outlineAlone));
    EXPECT_TRUE(same(font.render(letter, 23.25f, 0, .5f), alone));
    // The result is dropped: the call matters as the one directly before the next render, which
    // may not reuse anything made for another shift.
    font.render(letter, 23.25f, 3, .5f);
    EXPECT_FALSE(same(font.render(letter, 23.25f, 0, .25f), alone)) << "another shift is another shape";
    font.render(letter, 23.25f, 3, .5f);
    EXPECT_TRUE(same(font.render(letter, 23.25f, 0, .5f), alone));
    EXPECT_TRUE(same(font.render(letter, 23.25f, 0, .5f), alone)) << "with nothing spare";
  }
}

}  // namespace
}  // namespace dw
