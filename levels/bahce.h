#pragma once
// bahce: the garden. Every plant (tag "bitki") its object touches is counted and removed with a
// sound and a puff of dust; once the count reaches the level's target the finish is switched on
// (and again on every further plant, which changes nothing).

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace furrow {

class AudioSource;
class Node;
class ParticleEffect;

class bahce : public Component {
 public:
  static constexpr const char* kTypeName = "bahce";
  static constexpr const char* kPlantTag = "bitki";

  AudioSource* ses = nullptr;     // played once per counted plant
  ParticleEffect* toz = nullptr;  // the dust puff, once per counted plant
  int bitkisayi = 0;              // plants the level needs; 0 or less: the first one finishes
  Node* finish = nullptr;         // switched on when the count reaches bitkisayi

  int count() const { return sayi; }

  template <class V>
  void fields(V& v) {
    v("ses", ses);
    v("toz", toz);
    v("bitkisayi", bitkisayi);
    v("finish", finish);
    v("sayi", sayi, kState);
  }

  void onTriggerEnter(const Contact& contact) override;

 private:
  int sayi = 0;  // plants counted so far
};

}  // namespace furrow
