/*
 * Builds one demo page in code and keeps it alive through listeners. build() creates the
 * DemoStage, lets each add method put its part on the page, and adds the finished page to the
 * stage. The DemoStage is not a display object itself: it owns the button, picture, gestures and
 * click count, so the caller must keep the returned pointer for the button to go on answering.
 * Listeners hold weak pointers and do nothing once their target is gone.
 */
#include "app/DemoStage.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "platform/core/Runtime.hpp"
#include "platform/display/Container.hpp"
#include "platform/display/Filter.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/host/Application.hpp"
#include "platform/input/GestureEvent.hpp"
#include "platform/input/InputRouter.hpp"
#include "platform/input/PanGesture.hpp"
#include "platform/input/PinchGesture.hpp"
#include "platform/input/PointerEvent.hpp"
#include "platform/media/MediaServices.hpp"
#include "platform/media/Mixer.hpp"
#include "platform/media/SoundRequest.hpp"

using namespace platform;

namespace app {

namespace {

constexpr const char* kFont = "Andika";
constexpr const char* kEmojiFont = "Noto Color Emoji";

// The default format is in place before the text is set, the order addButton also keeps when it
// centres its label.
std::shared_ptr<TextField> text(const std::string& s, double size, uint32_t color, double x, double y,
                                double w, double h) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.font = kFont;
    f.size = size;
    f.color = color;
    t->setDefaultTextFormat(f);
    t->setBoxSize(w, h);
    t->setText(s);
    t->setX(x);
    t->setY(y);
    return t;
}

std::shared_ptr<Shape> shape(double x, double y) {
    auto s = std::make_shared<Shape>();
    s->setX(x);
    s->setY(y);
    return s;
}

// One blur value serves both axes. The filter is filled in completely before it is handed out as
// const.
std::shared_ptr<const Filter> glow(uint32_t color, double blur, double strength) {
    auto g = std::make_shared<GlowFilter>();
    g->color = color;
    g->blurX = g->blurY = blur;
    g->strength = strength;
    return g;
}

}  // namespace

std::shared_ptr<DemoStage> DemoStage::build(Stage& stage, const std::string& installation) {
    // The private constructor rules out make_shared. The shared pointer must exist before
    // addButton runs, because weak_from_this() gives an empty pointer without an owner.
    auto demo = std::shared_ptr<DemoStage>(new DemoStage());
    std::string sound = installation + "/assets/sounds/correct.mp3";
    // Without a folder or the file, _clickSound stays empty, which playClickSound() takes as
    // having nothing to play.
    if (!installation.empty() && std::filesystem::is_regular_file(sound)) demo->_clickSound = sound;
    stage.setColor(0xF6F1E4);
    auto page = std::make_shared<Container>();
    page->setName("demo");
    demo->addTexts(*page);
    demo->addShapes(*page);
    demo->addPicture(*page);
    demo->addMaskedRegion(*page);
    demo->addMotion(*page);
    demo->addButton(*page);
    stage.addChild(page);
    return demo;
}

DemoStage::~DemoStage() {
    // The input router was given these same gestures, so they are disposed of explicitly and not
    // just released. The list is empty when addPicture() registered none.
    for (auto& g : _gestures) g->dispose();
}

void DemoStage::addTexts(Container& page) {
    page.addChild(text("Tamble", 64, 0x2B4C7E, 40, 24, 400, 90));
    const std::string words =
        "Shapes, text, pictures, a glow and a mask, drawn by the platform layer. Press the button!";
    auto body = text(words, 26, 0x333333, 40, 110, 640, 120);
    body->setMultiline(true);
    body->setWordWrap(true);
    // Colours one phrase, which must occur word for word in the text, as a missing one would give
    // the start -1. The end is exclusive: "a glow" is found at 24 and has 6 characters, so the
    // range is 24 to 30. Byte offsets equal character positions here because the text is plain
    // ASCII.
    auto colour = [&](const std::string& part, uint32_t rgb) {
        TextFormat f;
        f.color = rgb;
        int at = static_cast<int>(words.find(part));
        body->setTextFormat(f, at, at + static_cast<int>(part.size()));
    };
    colour("a glow", 0xD0342C);
    colour("a mask", 0x2E8B57);
    page.addChild(body);
}

void DemoStage::addShapes(Container& page) {
    // The three figures share one shape and its line style, with offsets that leave gaps of 20:
    // the square ends at 100 and the next starts at 120, which ends at 240 before the ellipse at
    // 260.
    auto squares = shape(40, 250);
    auto& g = squares->graphics();
    g.lineStyle(3, 0x1D3557);
    g.beginFill(0xE63946);
    g.drawRect(0, 0, 100, 100);
    g.beginFill(0xF4A261);
    g.drawRoundRect(120, 0, 120, 100, 30, 30);
    g.beginFill(0x2A9D8F);
    g.drawEllipse(260, 10, 140, 80);
    page.addChild(squares);

    auto star = shape(480, 250);
    star->graphics().beginFill(0xFFD23F);
    star->graphics().lineStyle(2, 0xA37B00);
    star->graphics().drawPath("M50 0 L61 35 L98 35 L68 57 L79 92 L50 70 L21 92 L32 57 L2 35 L39 35 Z");
    page.addChild(star);

    auto glowing = shape(140, 430);
    glowing->graphics().beginFill(0x4CC9F0);
    // Drawn round the shape's own origin, so the position 140, 430 is the centre of the circle.
    glowing->graphics().drawCircle(0, 0, 50);
    glowing->setFilters({glow(0x0033FF, 24, 2)});
    glowing->setName("glow");
    page.addChild(glowing);
}

void DemoStage::addPicture(Container& page) {
    _picture = std::make_shared<Container>();
    _picture->setName("picture");
    _picture->setX(790);
    _picture->setY(160);
    auto face = std::make_shared<Shape>();
    // The box from -100 with a side of 200 is centred on the container's origin, so pinching
    // scales the picture about its middle.
    face->graphics().drawGlyph("\U0001F98A", kEmojiFont, 150, -100, -100, 200, 200);
    _picture->addChild(face);
    page.addChild(_picture);

    // Touch screens can pinch and pan the picture.
    if (!Application::deviceInfo().hasTouchscreen() || !InputRouter::exists()) return;
    auto pinch = std::make_shared<PinchGesture>(_picture);
    auto pan = std::make_shared<PanGesture>(_picture);
    std::weak_ptr<Container> weak = _picture;
    pinch->addEventListener(GestureEvent::GESTURE_CHANGED, [weak](Event& e) {
        auto p = weak.lock();
        if (!p) return;
        // The event's scale multiplies the current one, and the result is kept within 0.3 and 4.
        // At 3.0, a factor of 1.5 would give 4.5 and is cut to 4.0. Both axes get the same value,
        // so the picture keeps its proportions.
        double s = std::clamp(p->scaleX() * static_cast<GestureEvent&>(e).scale(), 0.3, 4.0);
        p->setScaleX(s);
        p->setScaleY(s);
    });
    auto move = [weak](Event& e) {
        auto p = weak.lock();
        if (!p) return;
        auto& ge = static_cast<GestureEvent&>(e);
        p->setX(p->x() + ge.dx());
        p->setY(p->y() + ge.dy());
    };
    // The first event is handled like the later ones, so the movement it already reports is not
    // lost.
    pan->addEventListener(GestureEvent::GESTURE_BEGAN, move);
    pan->addEventListener(GestureEvent::GESTURE_CHANGED, move);
    InputRouter::current().addGesture(pinch);
    InputRouter::current().addGesture(pan);
    // Kept so that the destructor can dispose of them.
    _gestures = {pinch, pan};
}

void DemoStage::addMaskedRegion(Container& page) {
    auto stripes = shape(300, 380);
    auto& g = stripes->graphics();
    const uint32_t colours[] = {0xE63946, 0xF4A261, 0xE9C46A, 0x2A9D8F, 0x264653};
    // Twelve stripes of 25 make 300 across, and the five colours repeat: stripe 7 starts at 175
    // and takes colour 2.
    for (int i = 0; i < 12; ++i) {
        g.beginFill(colours[i % 5]);
        g.drawRect(i * 25.0, 0, 25, 200);
    }
    // Placed at the same point as the stripes, so the circle's centre at 150, 100 is the middle of
    // their 300 by 200 area, and its radius of 95 leaves 5 above and below.
    auto window = shape(300, 380);
    window->graphics().beginFill(0x000000);
    window->graphics().drawCircle(150, 100, 95);
    page.addChild(stripes);
    page.addChild(window);
    stripes->setMask(window);
    stripes->setName("masked");
}

void DemoStage::addMotion(Container& page) {
    auto track = shape(660, 450);
    track->graphics().lineStyle(2, 0xB0A890);
    track->graphics().moveTo(0, 0);
    track->graphics().lineTo(300, 0);
    page.addChild(track);

    auto ball = shape(660, 450);
    ball->graphics().beginFill(0x6A4C93);
    ball->graphics().drawCircle(0, 0, 18);
    ball->setName("ball");
    // A strong pointer in the ball's own listener would form a cycle and keep the ball alive for
    // good.
    std::weak_ptr<Shape> weak = ball;
    ball->addEventListener(Event::ENTER_FRAME, [weak](Event&) {
        auto b = weak.lock();
        if (!b) return;
        double t = Runtime::current().msSinceStart() / 1000.0;
        // Computed from the time and not added up per frame, so skipped frames cause no drift. The
        // swing takes 4 seconds between the ends of the track: x is 660 at 0 s, 810 at 1 s, 960 at
        // 2 s and 660 again at 4 s.
        b->setX(660 + 150 * (1 - std::cos(t * std::numbers::pi * 0.5)));
        // A quarter turn per second, kept from -180 up to but not including 180: at 3 s, 270
        // becomes 90.
        b->setRotation(std::fmod(t * 90, 360) - 180);
    });
    page.addChild(ball);
}

void DemoStage::addButton(Container& page) {
    _button = std::make_shared<Container>();
    _button->setName("button");
    _button->setX(660);
    _button->setY(560);
    _button->setHandCursor(true);
    _button->setPointerChildren(false);
    _buttonLabel = text("Press me", 30, 0xFFFFFF, 0, 24, 300, 50);
    // This is a copy, so the alignment counts only once it is set back. The label is as wide as
    // the button, which puts centred text in the button's middle.
    TextFormat centred = _buttonLabel->defaultTextFormat();
    centred.align = TextAlign::Center;
    _buttonLabel->setDefaultTextFormat(centred);
    _buttonLabel->setText("Press me");
    _button->addChild(_buttonLabel);
    paintButton(false);

    // The DemoStage owns the button and the button owns its listeners, so a strong pointer here
    // would close a cycle.
    std::weak_ptr<DemoStage> weak = weak_from_this();
    auto painter = [weak](bool pressed) {
        return [weak, pressed](Event&) {
            if (auto self = weak.lock()) self->paintButton(pressed);
        };
    };
    _button->addEventListener(PointerEvent::MOUSE_DOWN, painter(true));
    _button->addEventListener(PointerEvent::MOUSE_UP, painter(false));
    // A press may end away from the button, and without this it would stay painted as pressed.
    _button->addEventListener(PointerEvent::RELEASE_OUTSIDE, painter(false));
    _button->addEventListener(PointerEvent::CLICK, [weak](Event&) {
        auto self = weak.lock();
        if (!self) return;
        // Counted before the label is written, so the first click shows "Pressed 1 time" and the
        // second "Pressed 2 times".
        ++self->_clicks;
        self->_buttonLabel->setText("Pressed " + std::to_string(self->_clicks) +
                                    (self->_clicks == 1 ? " time" : " times"));
        self->playClickSound();
    });
    page.addChild(_button);
}

void DemoStage::playClickSound() {
    // Only the sound is skipped here, as the click has already been counted and shown.
    if (_clickSound.empty() || !MediaServices::exists()) return;
    // Asked for at every press, as pages ask for theirs: decoded once, then served from the loader's cache.
    _sound = SoundRequest::load(_clickSound);
    // The member keeps the request alive while it loads. Its own listener holds it weakly, or the
    // request would keep itself alive.
    std::weak_ptr<SoundRequest> weak = _sound;
    _sound->addEventListener(Event::COMPLETE, [weak](Event&) {
        auto request = weak.lock();
        // Completion can come later than the press, so the media services are checked again before
        // the mixer is used.
        if (request && request->sound() && MediaServices::exists())
            MediaServices::current().mixer().play(request->sound());
    });
}

void DemoStage::paintButton(bool pressed) {
    auto& g = _button->graphics();
    // Without clearing, each repaint would add another rectangle to the earlier ones.
    g.clear();
    g.beginFill(pressed ? 0x1B4965 : 0x2B7A9E);
    g.lineStyle(3, 0x123047);
    g.drawRoundRect(0, 0, 300, 100, 40, 40);
    // Pressed, the button sits 4 lower. Both positions are absolute, so repeated calls with the
    // same state do not move it further.
    _button->setY(pressed ? 564 : 560);
}

}  // namespace app
