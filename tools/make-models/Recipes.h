#pragma once
// The game's models, each built from parameters: the machines (MachineModels.cpp), the moving
// implements (ImplementModels.cpp) and the farm around them (FarmModels.cpp). Sizes are metres in
// the frame of the prefab node that shows the model, so a model drops into its node with scale 1.

#include <vector>

#include "tools/make-models/Model.h"

namespace furrow::models {

std::vector<Model> machineModels();
std::vector<Model> implementModels();
std::vector<Model> loaderModels();
std::vector<Model> farmModels();
std::vector<Model> courseModels();   // course gates and the chimney
std::vector<Model> linkageModels();  // the tractor's lift links
std::vector<Model> gameModels();     // both, in a fixed order

// The unit axes the recipes build along.
inline const Vec3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// The game materials the recipes' slots stand for (names from assets/materials.json).
namespace palette {
inline const ModelMaterial paint{"tractor_red", {0.78f, 0.09f, 0.07f, 1}};
inline const ModelMaterial black{"tyre_black", {0.08f, 0.08f, 0.08f, 1}};
inline const ModelMaterial steel{"steel", {0.62f, 0.64f, 0.67f, 1}};
inline const ModelMaterial glass{"glass", {0.70f, 0.85f, 0.95f, 0.35f}};
inline const ModelMaterial lamp{"lamp_glass", {1.0f, 0.96f, 0.82f, 1}};
inline const ModelMaterial rim{"rim_cream", {0.90f, 0.84f, 0.66f, 1}};
inline const ModelMaterial dark{"frame_dark", {0.16f, 0.16f, 0.17f, 1}};
inline const ModelMaterial seat{"seat_grey", {0.25f, 0.26f, 0.28f, 1}};
inline const ModelMaterial amber{"lamp_amber", {1.0f, 0.55f, 0.08f, 1}};
inline const ModelMaterial wood{"wood", {0.45f, 0.30f, 0.17f, 1}};
}  // namespace palette

// One node holding a whole mesh: the usual model.
Model single(const char* file, std::vector<ModelMaterial> materials, const char* node, Mesh mesh);

}  // namespace furrow::models
