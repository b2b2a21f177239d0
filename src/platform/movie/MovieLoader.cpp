/*
 * Carries a load from address to finished document on a later scheduler turn. load records the
 * request and posts finish, which takes a handed-over description or parses the file, builds the
 * document, runs its first scripts and dispatches the outcome. load and close both raise a ticket,
 * by which finish knows whether it still serves the latest request. Handed-over descriptions sit
 * in one map for all loaders.
 */
#include "platform/movie/MovieLoader.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/TimelineClip.hpp"
#include "platform/movie/ClassRegistry.hpp"
#include "platform/movie/FrameScriptQueue.hpp"
#include "platform/movie/Installation.hpp"
#include "platform/movie/Instantiator.hpp"
#include "platform/movie/MovieParser.hpp"
#include "platform/movie/Url.hpp"

namespace platform {

void MovieLoader::load(const std::string& address, bool ownDomain) {
    _address = address;
    _ownDomain = ownDomain;
    _pending = true;
    _error.clear();
    uint64_t ticket = ++_ticket;
    // Held weakly, so a pending load does not keep its loader alive.
    std::weak_ptr<MovieLoader> weak = std::static_pointer_cast<MovieLoader>(shared_from_this());
    Runtime::current().scheduler().post([weak, ticket] {
        if (auto self = weak.lock()) self->finish(ticket);
    });
}

std::map<std::string, MovieDescription>& MovieLoader::handedOver() {
    static std::map<std::string, MovieDescription> movies;
    return movies;
}

void MovieLoader::handOver(const std::string& installedPath, MovieDescription movie) {
    // Keyed by the resolved path, as read looks it up; a second hand-over of one file replaces the
    // first.
    handedOver().insert_or_assign(Installation::resolve(installedPath), std::move(movie));
}

void MovieLoader::dropHandedOver() {
    handedOver().clear();
}

// A handed-over description is used once: a later load of the same file reads it again.
MovieDescription MovieLoader::read(const std::string& installedPath) {
    std::string file = Installation::resolve(installedPath);
    auto& movies = handedOver();
    if (auto found = movies.find(file); found != movies.end()) {
        MovieDescription movie = std::move(found->second);
        movies.erase(found);
        return movie;
    }
    return MovieParser::parseFile(file, installedPath, ClassRegistry::instance());
}

void MovieLoader::close() {
    ++_ticket;
    _pending = false;
}

void MovieLoader::unload() {
    _content.reset();
}

void MovieLoader::finish(uint64_t ticket) {
    if (ticket != _ticket || !_pending) return;
    // Cleared before any event, so that a listener may call load again.
    _pending = false;
    try {
        std::string path = Url::installedPath(_address);
        MovieDescription movie = read(path);
        // Bound before the document is built, so classes made by name during the build find their
        // artwork.
        if (_ownDomain)
            for (const auto& [name, symbol] : movie.symbols)
                if (!symbol->className.empty())
                    ClassRegistry::instance().bindSymbol(symbol->className, symbol);
        std::shared_ptr<TimelineClip> document;
        {
            // The document's first frame is built and its scripts have run before anyone hears of it.
            FrameScriptQueue::Scope scope;
            document = Instantiator::document(movie);
            document->setMovieUrl(_address);
            scope.drain();
        }
        // Set only after everything succeeded: a failed load leaves the previous description and
        // content in place.
        _description = std::move(movie);
        _content = document;
    } catch (const std::exception& e) {
        _error = e.what();
        Log::error("movie \"" + _address + "\" not loaded: " + _error);
        TextEvent failed(Event::IO_ERROR, _error);
        dispatchEvent(failed);
        return;
    }
    // Dispatched outside the try, so a listener's exception is not taken for a failed load.
    Event done(Event::COMPLETE);
    dispatchEvent(done);
}

}  // namespace platform
