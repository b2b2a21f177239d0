#pragma once

#include <memory>
#include <optional>

#include "platform/display/Geometry.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform {
class DisplayObject;
class GestureEvent;
class GestureRecognizer;
class PanGesture;
class PinchGesture;
}  // namespace platform

namespace orvo::utils {

// Two-finger zoom and one-finger pan of one display object (a content movie on a touch screen). The scale
// stays between the minimum and the maximum and the object must keep covering the container area; what a
// gesture carries beyond these limits glides back in TWEEN_DUR seconds. Panning is possible only after a
// pinch that ended above the minimum scale.
class ZoomManager {
public:
    static constexpr double TWEEN_DUR = 0.4;

    // With a target it is attached at once. Without container dimensions the stage's size is used.
    explicit ZoomManager(const std::shared_ptr<platform::DisplayObject>& target = nullptr,
                         std::optional<platform::Rect> containerDims = std::nullopt, double minZoom = 1,
                         double maxZoom = 2.5);
    ~ZoomManager();
    ZoomManager(const ZoomManager&) = delete;
    ZoomManager& operator=(const ZoomManager&) = delete;

    void activate();    // pinching on, panning off
    void deactivate();  // both off
    // Puts the target back at once at its default position and at scale 1.
    void resetTarget();
    void updateTarget(const std::shared_ptr<platform::DisplayObject>& target);
    // Disposes of both recognisers and drops the target.
    void destroy();

    // The allowed target positions for the scale they were last worked out for.
    const platform::Rect& bounds() const { return _bounds; }
    platform::Point defaultPosition() const { return _defaultPosition; }
    bool isPinchOn() const { return _zoomListening; }
    bool isPanOn() const { return _panListening; }
    const std::shared_ptr<platform::PinchGesture>& zoomGesture() const { return zoom; }
    const std::shared_ptr<platform::PanGesture>& panGesture() const { return pan; }

private:
    struct Listeners {
        platform::ListenerId began = 0, changed = 0, ended = 0;
    };

    void attach(const std::shared_ptr<platform::DisplayObject>& target);
    void disposeRecognisers();
    void setPinch(bool on);
    void setPan(bool on);
    void listen(platform::GestureRecognizer& recogniser, Listeners& ids, bool on, bool pinchReports);
    void onPinch(const platform::GestureEvent& event);
    void onPan(const platform::GestureEvent& event);
    void updateBounds();
    bool checkPosition();
    void glide(std::initializer_list<std::pair<const char*, double>> props);

    std::shared_ptr<platform::PinchGesture> zoom;
    std::shared_ptr<platform::PanGesture> pan;
    platform::Rect _bounds = platform::Rect::of(0, 0, 0, 0);
    platform::Point _defaultPosition;
    std::weak_ptr<platform::DisplayObject> _target;
    std::optional<platform::Rect> _containerDims;
    double _minZoom;
    double _maxZoom;
    Listeners _zoomIds;
    Listeners _panIds;
    bool _zoomListening = false;
    bool _panListening = false;
};

}  // namespace orvo::utils
