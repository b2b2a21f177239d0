/*
 * Keeps one shared text log that the clips' listeners, the on-stage hook and the script verbs
 * append to, so that a test can compare the order of events as strings. The fixture's constructor
 * clears what an earlier test left, registers the platform's classes before the test ones and
 * makes a stage; show then parses a movie, builds its document and puts it on that stage.
 */
#include "MovieTestSupport.hpp"

#include "platform/core/Clock.hpp"

namespace platform::testing {

std::vector<std::string>& movieLog() {
    static std::vector<std::string> log;
    return log;
}

namespace {
std::string label(const DisplayObject& o) {
    return o.name().empty() ? std::string("?") : o.name();
}
}  // namespace

LoggedClip::LoggedClip() {
    movieLog().push_back("ctor " + label(*this) + " children=" + std::to_string(numChildren()));
    // An event that reaches this clip from a descendant has another target and leaves no line in
    // the log.
    addEventListener(Event::ADDED_TO_STAGE, [this](Event& e) {
        if (e.target().get() == this) movieLog().push_back("added " + label(*this));
    });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event& e) {
        if (e.target().get() == this) movieLog().push_back("removed " + label(*this));
    });
}

void LoggedClip::onStageSetup() {
    movieLog().push_back("stage " + label(*this));
}

void registerTestClasses(ClassRegistry& r) {
    r.declare("test.ILogged", true);
    r.define<LoggedClip>("test.LoggedClip").base("platform.display.TimelineClip").implements("test.ILogged");
    r.define<LoggedClip>("test.Placeholder").base("platform.display.TimelineClip");
    r.setKindClass("placeholder", "test.Placeholder");
    r.addScriptVerb("log", [](TimelineClip& clip, const Value& arg) {
        // With the text "three" on a clip named "doc" the line is "script doc: three"; an argument
        // that is not text leaves out the colon part.
        movieLog().push_back("script " + label(clip) + (clip.onStage() ? "" : " (off stage)") +
                             (arg.isText() ? ": " + arg.asText() : std::string()));
    });
    r.addScriptVerb("setup", [](TimelineClip& ph, const Value& arg) {
        auto parent = ph.parent();
        movieLog().push_back("setup " + label(ph) + " in " +
                             (parent ? label(*parent) : std::string("nothing")) +
                             (ph.onStage() ? "" : " (off stage)"));
        // The log line above is written even when the set-up goes no further.
        if (!ph.onStage() || !parent) return;
        const Record& settings = arg.asRecord();
        auto component = std::dynamic_pointer_cast<TimelineClip>(
            ClassRegistry::instance().create(settings.get("type").asText()));
        component->setName("C" + label(ph));
        component->setX(ph.x());
        component->setY(ph.y());
        // The loop relies on addChild taking the child out of its old parent: index 0 is then the
        // next child, and the order is kept.
        if (const Value* c = settings.find("controller"); c && c->asBool())
            while (ph.numChildren() > 0) component->addChild(ph.getChildAt(0));
        // Children and params are in place before the component joins the parent, so its on-stage
        // set-up can already use them.
        if (const Value* p = settings.find("params"))
            ClassRegistry::instance().setProperties(*component, p->asRecord());
        parent->addChild(component);
        parent->removeChild(ph.sharedAs<DisplayObject>());
    });
}

MovieTest::MovieTest() : runtime(std::make_unique<VirtualClock>()) {
    ClassRegistry::reset();
    FrameScriptQueue::reset();
    registerPlatformClasses(ClassRegistry::instance());
    registerTestClasses(ClassRegistry::instance());
    movieLog().clear();
    stage = Stage::create();
}

MovieTest::~MovieTest() {
    // Members are destroyed after this body, so the stage and the movies outlive both resets.
    FrameScriptQueue::reset();
    ClassRegistry::reset();
}

MovieDescription MovieTest::parse(const std::string& json, const std::string& file) {
    return MovieParser::parse(json, file, ClassRegistry::instance());
}

std::shared_ptr<TimelineClip> MovieTest::show(const std::string& json) {
    movies.push_back(parse(json));
    auto doc = Instantiator::document(movies.back());
    // Named before it goes on the stage, so lines logged on entry say "doc" and not "?".
    doc->setName("doc");
    stage->addChild(doc);
    return doc;
}

}  // namespace platform::testing
