#include "controls/HydraulicButtons.h"

#include "implements/Shovel.h"
#include "platform/app/Log.h"
#include "platform/loop/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchKey.h"
#include "tractor/Tractor_01.h"

namespace furrow {

namespace {

void setLabel(Node* node, const std::string& text) {
  if (!node) return;
  if (Node* label = node->findChild("Label"))
    if (Text* t = label->getComponent<Text>()) t->text = text;
}

// The button's picture, ui/icon_<name> (tools/make-icons); a name without one shows none.
void setIcon(Node* node, Assets& assets, const std::string& name) {
  Node* icon = node ? node->findChild("Icon") : nullptr;
  Image* image = icon ? icon->getComponent<Image>() : nullptr;
  if (!image) return;
  std::string error;
  image->sprite = name.empty() ? nullptr : assets.get<Sprite>("ui/icon_" + name, error);
  if (icon->activeSelf() != (image->sprite != nullptr)) icon->setActive(image->sprite != nullptr);
}

void setKeys(Node* node, std::vector<Key> keys) {
  TouchKey* k = node ? node->getComponent<TouchKey>() : nullptr;
  if (!k || k->keys == keys) return;
  k->Up();  // a held button lets go of the old keys before it takes the new ones
  k->keys = std::move(keys);
}

bool shownFlag(const Node* n) {
  return n && n->activeInHierarchy();
}

}  // namespace

void HydraulicButtons::start() {
  std::vector<Node*> nodes;
  scene().allNodes(nodes);
  for (Node* n : nodes)
    if (auto* t = n->getComponent<Tractor_01>()) tractors_.push_back(t);
  // The slots carry the tipping trailers' TIP UP, TIP DOWN and TAILGATE, so the trailers' own
  // small panels would only stand twice on a full screen.
  for (const Tractor_01* t : tractors_)
    for (Node* trailer : {t->trailers[1].node, t->trailers[2].node})
      if (Node* own = trailer ? trailer->findChild("Controls") : nullptr) own->setActive(false);
}

Tractor_01* HydraulicButtons::driven() const {
  for (Tractor_01* t : tractors_)
    if (t->isActiveAndEnabled()) return t;
  return nullptr;
}

// Everything the set depends on, packed into bits, so that the set is only rebuilt on a change.
uint64_t HydraulicButtons::signature(const Tractor_01* t) const {
  if (!t) return 0;
  uint64_t s = 0;
  auto bit = [&s](bool b) { s = (s << 1) | (b ? 1 : 0); };
  bit(t->Loader_ON);
  bit(t->Lift_ON);
  bit(t->Shovel_pro);
  bit(t->Load_A);
  bit(t->c);
  bit(t->Arrow_RotC);
  for (const Node* trailer :
       {t->trailers[0].node, t->trailers[1].node, t->trailers[2].node, t->trailers[3].node})
    bit(shownFlag(trailer));
  bit(shownFlag(t->Shovel_obj));
  bit(t->keyCap_p);
  const Shovel* shovel = t->Shovel_obj ? t->Shovel_obj->getComponent<Shovel>() : nullptr;
  bit(shovel && shovel->enabled());
  s = (s << 8) ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t) & 0xffffff);
  return s | (1ull << 63);
}

void HydraulicButtons::frameStep() {
  Tractor_01* t = driven();
  const uint64_t sig = signature(t);
  if (sig == signature_) return;
  signature_ = sig;
  show(t ? fittedHydraulics(*t) : FittedHydraulics{});
}

void HydraulicButtons::show(FittedHydraulics set) {
  if (set.joints != shown_.joints) joint_ = 0;
  shown_ = std::move(set);
  for (size_t i = 0; i < slots.size(); ++i) {
    Node* slot = slots[i];
    if (!slot) continue;
    const bool used = i < shown_.buttons.size();
    if (used) {
      setKeys(slot, shown_.buttons[i].keys);
      setLabel(slot, shown_.buttons[i].label);
      setIcon(slot, engine().assets(), shown_.buttons[i].icon);
    }
    if (slot->activeSelf() != used) slot->setActive(used);
  }
  if (shown_.buttons.size() > slots.size())
    scene().log().write("HydraulicButtons: " + std::to_string(shown_.buttons.size()) +
                        " buttons for " + std::to_string(slots.size()) + " slots");
  showJoint();
}

void HydraulicButtons::showJoint() {
  if (!joints) return;
  const bool any = !shown_.joints.empty();
  if (joints->activeSelf() != any) joints->setActive(any);
  if (!any) return;
  const HydraulicJoint& j = shown_.joints[static_cast<size_t>(joint_)];
  if (Node* name = joints->findChild("Name"))
    if (Text* t = name->getComponent<Text>()) t->text = j.name;
  setKeys(joints->findChild("Plus"), {j.select, j.plus});
  setKeys(joints->findChild("Minus"), {j.select, j.minus});
}

void HydraulicButtons::SelectNext() {
  if (shown_.joints.empty()) return;
  joint_ = (joint_ + 1) % static_cast<int>(shown_.joints.size());
  showJoint();
}

void HydraulicButtons::SelectPrev() {
  if (shown_.joints.empty()) return;
  const int n = static_cast<int>(shown_.joints.size());
  joint_ = (joint_ + n - 1) % n;
  showJoint();
}

}  // namespace furrow
