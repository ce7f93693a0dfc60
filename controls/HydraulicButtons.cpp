#include "controls/HydraulicButtons.h"

#include <algorithm>

#include "implements/Shovel.h"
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
  if (sig != signature_) {
    signature_ = sig;
    show(t ? fittedHydraulics(*t) : FittedHydraulics{});
  }
  // MORE turns the page as the finger lands, so the new buttons are under the thumb at once.
  const TouchKey* more =
      pages() > 1 && slots.back() ? slots.back()->getComponent<TouchKey>() : nullptr;
  const bool held = more && more->held();
  if (held && !moreHeld_) {
    page_ = (page_ + 1) % static_cast<int>(pages());
    showPage();
  }
  moreHeld_ = held;
}

// With more buttons than slots, the last slot is MORE and the others take a page each.
size_t HydraulicButtons::perPage() const {
  if (shown_.buttons.size() <= slots.size() || slots.size() < 2) return slots.size();
  return slots.size() - 1;
}

size_t HydraulicButtons::pages() const {
  const size_t per = perPage();
  return per == 0 ? 1 : std::max<size_t>(1, (shown_.buttons.size() + per - 1) / per);
}

void HydraulicButtons::show(FittedHydraulics set) {
  if (set.joints != shown_.joints) joint_ = 0;
  // A new set moves the buttons about: start again from its first page.
  if (set.buttons != shown_.buttons) page_ = 0;
  shown_ = std::move(set);
  showPage();
  showJoint();
}

void HydraulicButtons::showPage() {
  const size_t per = perPage(), first = static_cast<size_t>(page_) * per;
  for (size_t i = 0; i < slots.size(); ++i) {
    Node* slot = slots[i];
    if (!slot) continue;
    const bool more = pages() > 1 && i == slots.size() - 1;
    const size_t index = first + i;
    const bool used = more || (i < per && index < shown_.buttons.size());
    if (more) {
      setKeys(slot, {});
      setLabel(slot, "MORE " + std::to_string(page_ + 1) + "/" + std::to_string(pages()));
      setIcon(slot, engine().assets(), "select_next");
    } else if (used) {
      setKeys(slot, shown_.buttons[index].keys);
      setLabel(slot, shown_.buttons[index].label);
      setIcon(slot, engine().assets(), shown_.buttons[index].icon);
    }
    if (slot->activeSelf() != used) slot->setActive(used);
  }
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
