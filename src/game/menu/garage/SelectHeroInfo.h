#pragma once

#include "game/menu/SwfLoader.h"
#include "game/menu/garage/AvatarLoader.h"

#include <list>

namespace game {

/// The garage's floor, with a card for each hero. A tap on one that is unlocked makes it the current hero.
class SelectHeroInfo : public SwfLoader {
public:
    SelectHeroInfo();

    /// Since the panel was made.
    bool isHeroChanged() const;

protected:
    void addClip() override;
    void removeClip() override;

private:
    void onAvatarLoaded(const AvatarLoader& avatar);
    void choose(const std::string& hero);

    std::string _initialHero;
    std::list<AvatarLoader> _showedAvatars;
};

}  // namespace game
