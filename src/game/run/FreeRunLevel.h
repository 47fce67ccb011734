#pragma once

#include "game/run/ILevel.h"
#include "game/run/ObjectStream.h"

namespace game {

/// The endless course: the current module at the world's origin and the next one behind it. Whenever the
/// camera has left the current one the whole world moves back by its length, so that coordinates stay small.
class FreeRunLevel : public ILevel {
public:
    FreeRunLevel();

    void initLevel(GameState&) override {}
    void updateLevel(GameState& state, int cameraLeft, int maxNew) override;
    void preUpdateLevel(GameState& state, int cameraLeft) override;
    void load(const std::string& path, Callback onLoaded, Callback onError) override;
    void clear(GameState& state) override;

    double getHeroStartY() const override { return _heroStartY; }
    double getHeroSpeedMult() const override { return _heroSpeedMult; }
    int calcObjects(std::string_view) const override { return 0; }
    int getBoosterCount() const override { return 0; }
    std::string getBkgType() const override { return _background; }
    double getLength() const override { return 1; }
    std::string getLevelName() const override { return "freerun"; }
    int addedEnergy() const override { return 0; }
    bool buyEnergyAllow() const override { return false; }
    void addScores(int points) override;
    /// The free run drops nothing.
    bool addCustomObject(const std::string&, const std::string&, int, int) override { return true; }

    int getTotalScores() const;

    double scoreMultiplier = 1;

private:
    int currentLength() const { return engine::toInt(_current.data().length); }
    void shiftWorld(GameState& state, int distance);
    LevelData drawModule();
    void scoreDistance(int cameraLeft);

    ObjectStream _current;
    ObjectStream _next;
    double _heroStartY;
    double _heroSpeedMult;
    int _distancePerScore;
    double _distancePerStar;
    std::string _background;
    int _distanceScore = 0;
    int _previousCamera = 0;
    int _remainder = 0;
    double _distanceToStar = 0;
};

}  // namespace game
