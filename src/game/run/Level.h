/*
 * Declares the campaign's kind of level, which answers questions about itself from the data held
 * by its object stream. Only the name, the added energy, the pending offer and the running load
 * are kept beside it, and the hooks for shifting the world and scoring do nothing here.
 */
#pragma once

#include "game/run/ILevel.h"
#include "game/run/ObjectStream.h"

namespace game {

class FourthEnergyOffer;

/// A level file of the campaign.
class Level : public ILevel {
public:
    Level();
    // Defined in the source file, where `FourthEnergyOffer` is a complete type; the `unique_ptr`
    // could not delete it here.
    ~Level() override;

    void initLevel(GameState&) override {}
    void updateLevel(GameState& state, int cameraLeft, int maxNew) override;
    void preUpdateLevel(GameState&, int) override {}
    void load(const std::string& path, Callback onLoaded, Callback onError) override;
    void clear(GameState& state) override { _objects.clear(state); }

    double getHeroStartY() const override { return data().heroStartY(); }
    double getHeroSpeedMult() const override { return data().heroSpeedMult; }
    int calcObjects(std::string_view taskName) const override { return data().calcObjects(taskName); }
    int getBoosterCount() const override { return data().getBoosterCount(); }
    std::string getBkgType() const override { return data().background; }
    double getLength() const override { return data().length; }
    std::string getLevelName() const override { return _levelName; }
    int addedEnergy() const override { return _addedEnergy; }
    bool buyEnergyAllow() const override { return data().buy4energy; }
    void addScores(int) override {}
    bool addCustomObject(const std::string& type, const std::string& preset, int x, int y) override;

private:
    const LevelData& data() const { return _objects.data(); }
    /// False, and logged, when the file is no level.
    bool unpack(engine::Loaded<JsonDocument>& file);

    std::string _levelName;
    ObjectStream _objects;
    int _addedEnergy = 0;
    std::unique_ptr<FourthEnergyOffer> _offer;
    // Declared last and so destroyed first, before the members that its callback writes to.
    engine::Subscription _loading;
};

}  // namespace game
