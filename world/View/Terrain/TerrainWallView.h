#pragma once
#include "core/View/Generic/ObjectView.h"

namespace View::Terrain {

// An invisible terrain wall: set at its depth, with its navigation cut-out matched to the box
// the map builder gave its collider.
class TerrainWallView : public View::Generic::ObjectView {
public:
    void Start() override;
};

}  // namespace View::Terrain
