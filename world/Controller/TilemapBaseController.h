#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Controller/BaseController.h"
#include "core/Model/Basic/ScenarioModel.h"
#include "core/Model/Data/LoadingScreenData.h"
#include "core/Model/Data/NewGameData.h"
#include "core/Model/Enum/LandType.h"
#include "core/Model/Enum/ResourceType.h"
#include "core/Model/Enum/TerrainWallOpeningType.h"
#include "core/Model/Enum/WallDirectionType.h"
#include "core/Model/Enum/WorldType.h"
#include "engine/Routine.h"
#include "engine/Tile.h"
#include "engine/Vector2.h"
#include "engine/Vector2Int.h"
#include "engine/Vector3.h"
#include "engine/Vector3Int.h"

namespace engine {
class Sprite;
class Tilemap;
}

namespace Controller {

// Root of the map builder chain: the shared fields, the build entry point, theme selection,
// sizing and clearing, the cover sequence and the helpers every layer uses. Each Add... step
// here only reports its loading step; the classes below override the steps they fill.
class TilemapBaseController : public BaseController {
public:
    using TilePtr = std::shared_ptr<engine::Tile>;
    using ScenarioPtr = std::shared_ptr<Model::Basic::ScenarioModel>;

    TilemapBaseController() = default;
    // A copy takes the settings; layers and build state are found and made again.
    TilemapBaseController(const TilemapBaseController& other);

    Model::Enum::WorldType currentTheme = Model::Enum::WorldType::DESERT;
    int b_width = 30;
    int b_height = 24;
    int mainMapOffset = 3;
    TilePtr emptyTile;
    TilePtr gridTile_R;
    TilePtr gridTile_G;
    TilePtr gridTileEnergy;
    float exoGasChance = 0.1f;
    float specialsAmountX = 0.03f;
    ScenarioPtr DESERT;
    ScenarioPtr MOUNTAIN;
    ScenarioPtr VOLCANO;
    ScenarioPtr JUNGLE;
    ScenarioPtr SNOW;

    // Builds a map of the given size in main cells from the record's seed and theme.
    void CreateMap(int width, int height, std::shared_ptr<Model::Data::NewGameData> newGameData);
    // Clears one cell (a spent resource's decal).
    void RemoveTile(engine::Tilemap* map, const engine::Vector3Int& tilePosition);

    // The theme's assets; JUNGLE serves JUNGLE_COAST. Null for an unknown world.
    const Model::Basic::ScenarioModel* Scenario(Model::Enum::WorldType world) const;

    engine::Tilemap* BaseMap() const { return baseMap; }
    engine::Tilemap* MainMap() const { return mainMap; }
    const std::shared_ptr<Model::Data::LoadingScreenData>& LoadingData() const { return loadingData; }

    // "b_width", "b_height", "mainMapOffset", "exoGasChance", "specialsAmountX", the tiles
    // "emptyTile", "gridTile_R", "gridTile_G", "gridTileEnergy", and per theme
    // ("DESERT" ... "SNOW") the design file of its scenario.
    void ReadFields(const engine::FieldReader& fields) override;
    void Awake() override;
    void Start() override;

protected:
    void UpdateListeners(bool toAdd) override;

    virtual void AddBase();
    virtual void AddMain();
    virtual void AddGroundcover();
    virtual void AddVegetation();
    virtual void AddDetails();
    virtual void AddSpecials();
    virtual void AddBuildingSpace();
    virtual void AddEnergyWeb();
    virtual void AddCameraBounds();

    // Fetches the seven layers from the scene.
    virtual void GetElements();

    void ReportStep(int step);
    void CreateCover();

    engine::Tilemap* Copymap(engine::Tilemap* originMap, int siblingIndexOffset, const std::string& nameModifyer);
    engine::Vector3 MapCentering() const;
    bool IsTileCollider(const engine::Vector3& position) const;
    void AddTerrainWall(Model::Enum::WallDirectionType wallType, const engine::Vector3& position);
    void AddOpeningCover(const engine::Vector3& pos, Model::Enum::TerrainWallOpeningType openingType);
    // Destroys the terrain wall the ray meets; with allWalls every wall of the cell (a corner
    // cell holds two, and an opening must not leave one standing).
    void RemoveTerrainCollider(const engine::Vector3& position, bool useOffset, bool removeMats, bool allWalls = false);
    engine::Routine RemoveOpeningMats(engine::Vector3 position, int generation);
    // Places a deposit or rift object for a decal cell and sets it up through the resource views.
    engine::GameObject* AddResource(Model::Enum::ResourceType resourceType, engine::Tilemap* map, const TilePtr& t,
                                    const engine::Vector3Int& tilePosition, const engine::Vector3& position,
                                    int amount, float colliderScale);

public:
    // The resource views live in the building folder, which fills these when it loads. Plain
    // function pointers so that the load order of the libraries does not matter; while empty the
    // object is only tagged for removal with the map (and an error is logged once).
    using SetUpMaterialFn = void (*)(engine::GameObject& res, const std::shared_ptr<engine::Sprite>& sprite,
                                     const engine::Vector3Int& cell, engine::Tilemap* map, const engine::Vector2& bounds,
                                     int amount);
    using SetUpExogasFn = void (*)(engine::GameObject& res, engine::Tilemap* map, const engine::Vector3Int& cell);
    static inline SetUpMaterialFn setUpMaterial = nullptr;
    static inline SetUpExogasFn setUpExogas = nullptr;

protected:
    // The cell size of the main grid, which wall colliders and ray offsets are fractions of.
    engine::Vector3 GridCellSize() const;

    int hillCount = 4;
    bool hill1 = true;
    bool hill2 = true;
    bool hill3 = true;
    bool hill4 = true;
    Model::Enum::LandType landType = Model::Enum::LandType::HILL;
    engine::Vector2Int landShift;
    float tileFactor = 2.7f;
    int vegetationOffsetX = 1;
    int groundcoverOffsetX = 1;
    float vegetationAmountX = 1.f;
    float vegetationLayerAdditionChanceX = 0.5f;
    float vegetationMaxLayersX = 3.f;
    float vegeScaleVariationX = 1.f;
    float vegeOffsetVariationX = 1.f;
    float groundcoverAmountX = 1.f;
    float groundcoverLayerAdditionChanceX = 0.5f;
    float groundcoverMaxLayersX = 3.f;
    float groundcoverScaleVariationX = 1.f;
    float groundcoverOffsetVariationX = 1.f;

    engine::Tilemap* baseMap = nullptr;
    engine::Tilemap* mainMap = nullptr;
    engine::Tilemap* groundcoverMap = nullptr;
    engine::Tilemap* vegetationDecalMap = nullptr;
    engine::Tilemap* specialDecalMap = nullptr;
    engine::Tilemap* buildingSpaceMap = nullptr;
    engine::Tilemap* energyMap = nullptr;

    TilePtr baseTileX, baseGroundTileX, borderWTileX, borderETileX, borderNTileX, borderSTileX;
    TilePtr cornerNWTileX, cornerNETileX, cornerSETileX, cornerSWTileX;
    std::vector<TilePtr> vegetationDecalTilesX, groundcoverDecalTilesX, specialDecalTilesX;
    TilePtr cornerSWBeachTileX, cornerSEBeachTileX, cornerNEBeachTileX, borderSBeachTileX, borderEBeachTileX;
    TilePtr borderSLongATileX, borderSLongBTileX, borderELongATileX, borderELongBTileX;
    TilePtr transparentWaterTileX;

    std::shared_ptr<Model::Data::NewGameData> lastGameData;
    std::shared_ptr<Model::Data::LoadingScreenData> loadingData;
    float currentSeed = 0.f;
    // Counts build starts. Routines of a build that a newer start has replaced see a stale
    // number and leave the completion to the newer build, so a map completes only once.
    int buildGeneration = 0;
    // The build whose cover layers (and so its deposits) exist; openings clear their deposits
    // only once they are there.
    int coverGeneration = -1;

private:
    void SelectAssets(const Model::Data::NewGameData& newGameData);
    void SetMapSize(int width, int height);
    void ClearTilemaps(const std::vector<engine::Tilemap*>& tileMaps, int width, int height);

    std::array<std::string, 5> scenarioFiles_;
};

}  // namespace Controller
