/*
 * Writes small style and layout files into the stage's folder, loads them and checks the nodes
 * that come out. Styles are found by name across files, sizes and positions may be shares of the
 * parent, and timelines and behaviours are attached as the file is read. The second half feeds in
 * one faulty layout at a time and expects one logged error that points to the spot.
 */
#include "core/Strings.h"
#include "tests/platform/Stage.h"

namespace dw {
namespace {

class LayoutTest : public test::Stage {
 protected:
  LayoutTest() {
    write("layouts/styles/a.xml", R"(<Styles>
      <Style name="Text" fontSize="10" color="#00ff00"/>
      <Style name="title" base="Text" fontSize="30"/>
      <Style name="red" base="Text" color="#ff0000"/>
      <Style name="loop" base="loop"/></Styles>)");
    write("layouts/styles/b.xml", R"(<Styles><Style name="box" anchor=".5" touch="true" fontSize="9">
      <Panel name="Bar" size="100%-10 20" pos="5 100%-20"/></Style></Styles>)");
    write("layouts/area/Row.layout", R"(<Layout size="50 20"><Text name="Name" pos="100% 50%"/></Layout>)");
  }

  Layout& load(std::string_view body) {
    write("layouts/area/Test.layout", fmt::format("<Layout>\n{}\n</Layout>", body));
    return scene().add<Layout>("Test.layout");
  }
};

TEST_F(LayoutTest, BuildsFromStylesIncludesAndSharesOfTheParent) {
  auto& root = load(R"(<Panel name="Box" style="box" size="100 80" pos="50% 25%+5">
      <Text name="Title" style="title red" text="@equip"/>
      <Include name="Row" file="Row.layout" size="80% 20"/></Panel>)");
  auto& box = root.child<Panel>("Box");
  // The scene is 200 by 400, so the position is (100, 100 + 5), and the anchor of .5 puts the
  // corner at (100 - 50, 105 - 40).
  EXPECT_EQ(box.box(), Rect(50, 65, 100, 80));
  EXPECT_EQ(root.child("Bar").box(), Rect(5, 60, 90, 20));
  EXPECT_EQ(root.child("Row/Name").position(), Vec2(80, 10));
  const auto& title = root.child<Text>("Title");
  EXPECT_EQ(title.text(), MY_STRING("equip"));
  // Of the two styles the later one gives the colour, but the size it merely inherits from its
  // base does not displace the 30 that "title" sets itself.
  EXPECT_EQ(title.fontSize(), 30);
  EXPECT_EQ(title.color(), kRed);

  // A size set by hand ends the share of the parent: the row stays 30 wide while the bar follows
  // the box to 150 - 10 = 140.
  root.child("Row").setSize(30, 30);
  box.setSize(150, 200);
  EXPECT_EQ(root.child("Bar").box(), Rect(5, 180, 140, 20));
  EXPECT_EQ(root.child("Row").width(), 30);
  EXPECT_EQ(root.add<Text>().setStyle("title").fontSize(), 30);
}

// The behaviour is called once the property and the children are in place, so it can read both.
// The \n in the attribute arrives as a real line break.
TEST_F(LayoutTest, ABehaviourMeetsItsNodeComplete) {
  std::string seen;
  Layout::registerBehaviour(
      "Ad", [&](Node& node) { seen = node.customProperty() + node.child<Text>("Count").text(); });
  load(R"(<Button behaviour="Ad" property="7/"><Text name="Count" text="3\n4"/></Button>)");
  EXPECT_EQ(seen, "7/3\n4");
}

TEST_F(LayoutTest, ATimelineEndsWhereTheFileSaysEvenWhenRestarted) {
  auto& root = load(R"(<Node name="A" pos="10 10" opacity="200"/>
      <Timeline name="show"><Tween node="A" delay=".2" time=".4" fromOffset="0 -40" fromOpacity="0"/></Timeline>)");
  Node& node = root.child("A");
  root.playTimeline("show");
  // The start offset holds from the first moment, through the delay as well: 10 - 40 = -30.
  EXPECT_EQ(node.y(), -30);
  wait(.4);
  // After the delay of .2 half of the .4 is done, so the opacity is half of 200.
  EXPECT_EQ(node.opacity(), 100);
  bool done = false;
  // Restarting midway must not take the values of that moment as the goal; the node still ends at
  // (10, 10) and 200.
  root.playTimeline("show", [&] { done = true; });
  wait(.6);
  EXPECT_TRUE(done);
  EXPECT_EQ(node.position(), Vec2(10, 10));
  EXPECT_EQ(node.opacity(), 200);
}

struct Fault {
  const char* body;
  const char* logged;
};

// Takes the parameter through the interface because LayoutTest already brings in the test base
// class.
class LayoutFaultTest : public LayoutTest, public testing::WithParamInterface<Fault> {};

TEST_P(LayoutFaultTest, IsLoggedWithItsPlace) {
  const log::Capture capture;
  load(GetParam().body);
  // Exactly one error: a fault must neither pass in silence nor set off others.
  ASSERT_EQ(capture.errors().size(), 1u) << capture.text();
  EXPECT_TRUE(capture.contains(GetParam().logged)) << capture.text();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutFaultTest,
    testing::Values(Fault{"<Buton name='A'/>", "Test.layout:2: <Buton name=\"A\">"},
                    Fault{"<Text percent='3'/>", "takes no attribute \"percent\""},
                    Fault{"\n<Node pos='1 two'/>", "Test.layout:3"}, Fault{"<Text color='#12'/>", "#12"},
                    Fault{"<Text text='@nokey'/>", "@nokey"}, Fault{"<Image image='no.png'/>", "no.png"},
                    Fault{"<Node style='nostyle'/>", "nostyle"}, Fault{"<Node style='loop'/>", "a.xml:5"},
                    Fault{"<Node behaviour='Odd'/>", "Odd"},
                    Fault{"<Include file='No.layout'/>", "No.layout"},
                    Fault{"<Include file='Test.layout'/>", "contains itself"},
                    Fault{"<Node>", "Test.layout:3"}));

}  // namespace
}  // namespace dw
