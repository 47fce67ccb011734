#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Armature;
class MovieClip;
}  // namespace engine

namespace game {

/// A picture that belongs to one hero bears his name after an '@': the menu picture "portrait_win@pip", the
/// child "figure@pip" of a movie, the bone "skull@pip" of a rig. Of these, only those of the hero chosen in
/// the garage show; where a holder has none of his, those of the default hero stand in.
class HeroPictures {
public:
    static constexpr char MARK = '@';

    /// `picture`@hero of the hero whose pictures `has` knows.
    static std::string nameOf(std::string_view picture, const std::function<bool(const std::string&)>& has);
    /// The hero of such a name; empty for a name that no hero of the roster bears. Only a name with the mark
    /// asks the roster.
    static std::string_view heroOf(std::string_view name);

    /// Hides the objects of the other heroes, at any depth, whether the present frame has them or not.
    static void showChosen(const engine::MovieClip& movie);
    static void showChosen(engine::Armature& armature);

private:
    /// The hero to show, of those whose pictures `has` knows.
    static std::string chosen(const std::function<bool(const std::string& hero)>& has);
};

}  // namespace game
