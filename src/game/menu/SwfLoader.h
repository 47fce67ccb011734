#pragma once

#include <optional>
#include <string>

#include "engine/movie/MovieClip.h"
#include "engine/ui/Control.h"

namespace game {

/// A control that loads a movie and keeps it over its own place, on the stage's movie layer. That layer lies
/// above all pop-ups, so the movie leaves it while a pop-up covers the control, whoever opened that: it would
/// lie over the pop-up and take its touches. A screen also hides its movies before it opens a pop-up of its
/// own, and shows them again when that closes.
///
/// Of the heroes' pictures in the movie, only those of the chosen hero show (`HeroPictures`).
///
/// The movie is shifted by the control's own position once more, so a panel belongs at the origin of its
/// parent: add it with `placeIn`.
class SwfLoader : public engine::ui::Control {
public:
    /// Makes a panel from `args`, in a frame of its own size that is placed in `parent`.
    template <class Panel, class... Args>
    static std::shared_ptr<Panel> placeIn(Control& parent, engine::ui::Placement placement, Args&&... args) {
        return parent.place<Control>(std::move(placement))->add<Panel>(std::forward<Args>(args)...);
    }

    /// The union of a movie's bounds over all its frames. Leaves it stopped where it was.
    static engine::Rect boundsOverAllFrames(engine::MovieClip& movie);
    /// A child is tested before its own children are searched. Null when there is none.
    static engine::DisplayObjectPtr getChildByInstanceName(const engine::DisplayObjectContainer& container,
                                                           std::string_view instanceName);

    /// The load starts with the first validation.
    explicit SwfLoader(std::string source = {});
    ~SwfLoader() override;

    const std::string& source() const { return _source; }
    void setSource(std::string source);
    bool isLoaded() const { return _isLoaded; }

    /// Both also hold for a movie that is still loading. A shown movie still waits for any pop-up that
    /// covers the control.
    virtual void hide();
    virtual void show();

    /// Margins that measuring adds.
    double padding() const { return _paddingTop; }
    double paddingTop() const { return _paddingTop; }
    double paddingRight() const { return _paddingRight; }
    double paddingBottom() const { return _paddingBottom; }
    double paddingLeft() const { return _paddingLeft; }
    void setPadding(double all);
    void setPaddingTop(double margin) { setMargin(_paddingTop, margin); }
    void setPaddingRight(double margin) { setMargin(_paddingRight, margin); }
    void setPaddingBottom(double margin) { setMargin(_paddingBottom, margin); }
    void setPaddingLeft(double margin) { setMargin(_paddingLeft, margin); }

    /// At each attach, before a subclass's own load step.
    engine::Signal<> completed;
    /// With the cause, which has been logged.
    engine::Signal<const std::string&> failed;

protected:
    // An override runs the base step first. Those that need a movie are not called without one.

    /// The load step.
    virtual void onMovieLoaded(engine::MovieClipPtr movie);
    /// What the control measures by.
    virtual engine::Rect initClipRect() { return boundsOverAllFrames(*_movieClip); }
    /// The attach step; it calls `show` unless the panel is hidden.
    virtual void addClip();
    /// The detach step.
    virtual void removeClip();
    /// In every frame, also while hidden.
    virtual void enterFrameHandler();

    void commit() override;
    engine::Size measureContent() override;
    void onRemovedFromStage() override;

    /// The first object of that instance name and kind within the movie, depth first. A miss is logged.
    template <class T = engine::MovieClip>
    std::shared_ptr<T> findChild(std::string_view instanceName) const {
        auto child = std::dynamic_pointer_cast<T>(getChildByInstanceName(*_movieClip, instanceName));
        if (!child)
            logMissing("child", instanceName);
        return child;
    }
    /// Of the root timeline. A miss is logged.
    std::optional<int> findFrame(std::string_view label) const;
    /// Fills the text field that is the first child of `clip`. Null is passed over, and a miss is logged.
    void setClipText(const engine::MovieClipPtr& clip, std::string_view text) const;
    /// Fills the text field of that instance name, wherever it lies in the movie. A miss is logged.
    void setFieldText(std::string_view instanceName, std::string_view text) const;
    void logMissing(std::string_view kind, std::string_view missingName) const;

    engine::MovieClipPtr _movieClip;
    std::optional<engine::Rect> _clipRect;

private:
    /// Starts the load of a new source.
    void commitData();
    void onLoadFailed(const std::string& error);
    void dropMovie();
    void placeMovie();
    /// Puts the movie on the layer or takes it off, as it is shown and uncovered or not.
    void followCover();
    void setMargin(double& margin, double value);

    engine::Subscription _loader;
    engine::Subscription _frames;
    engine::Subscription _popUps;
    std::string _source;
    std::optional<std::string> _lastURL;
    bool _isLoaded = false;
    bool _hidden = false;
    double _paddingTop = 0;
    double _paddingBottom = 0;
    double _paddingLeft = 0;
    double _paddingRight = 0;
};

}  // namespace game
