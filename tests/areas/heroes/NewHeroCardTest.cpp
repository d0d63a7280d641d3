#include <gtest/gtest.h>

#include "core/Strings.h"
#include "platform/widgets/ScrollView.h"
#include "shell/routes/HeroRoutes.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

// The story's words are longer in one language than in the other: what stands below them and beside the
// class moves with them.
TEST(NewHeroCard, MakesRoomForItsTextsAfterALanguageChange) {
  for (const auto& [from, to] : {std::pair{"ch", "en"}, {"en", "ch"}}) {
    SCOPED_TRACE(std::string(from) + " to " + to);
    Harness game({.player = Player::Veteran, .language = from});
    game.app().open(route::HeroCard{.heroId = HeroId("5"), .newget = true});
    game.settle();
    stringStore().setLanguage(to);
    game.settle();

    const Node& des = game.node("Layout_describe/Text_Des");
    const Node& heading = *dynamic_cast<ListView&>(game.node("MsgBox_NewHeroDetail/ScrollView")).item(1);
    EXPECT_EQ(game.node("Layout_describe").height(), des.height());
    EXPECT_LE(heading.worldBox().top(), des.worldBox().y);
    const Node& position = game.node("Text_Position");
    EXPECT_FLOAT_EQ(game.node("Text_Position/Button_Detail").x(), position.width() + 30);
  }
}

}  // namespace
}  // namespace dw
