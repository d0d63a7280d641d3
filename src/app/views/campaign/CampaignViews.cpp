#include "app/views/campaign/CampaignViews.h"

#include "app/views/shell/Host.h"
#include "packages/mvc/ViewBase.h"

namespace dw {

class MainFightScene : public ViewBase, public Host {
 public:
  Node& SCENE() override { return *scene_; }
  Node& DIALOG() override { return *dialog_; }
  Size team_size() const override { return {640, 440}; }
  void showBattleUI(bool) override {}
  void hideBattleUI() override {}

 private:
  void onCreate() override {
    app().setMainScene(*this);
    add<Panel>(screenSize(), Color{40, 46, 66});
    scene_ = &add<Node>().setSize(screenSize());
    dialog_ = &add<Node>().setSize(screenSize());
  }

  Node* scene_ = nullptr;
  Node* dialog_ = nullptr;
};

void registerCampaignViews(AppBase& app) {
  app.addScene<MainFightScene>();
}

}  // namespace dw
