#pragma once

#include <memory>
#include <vector>

#include "orvo/vellix/display/components/ComponentWithPH.hpp"
#include "platform/core/Scheduler.hpp"
#include "vu/tamble/containers/games/puzzlematch/PuzzlePiece.hpp"

namespace vu::tamble::containers::games::puzzlematch {

// The row the matched pieces go to, each next one 50 pixels further left of the stack's place. A tapped
// stacked piece comes to the front and says its word; two seconds after the last such tap the row is
// stacked again in the order of matching.
class PuzzlePiecesStack : public orvo::vellix::display::components::ComponentWithPH {
public:
    static constexpr int PADDING = 50;
    static constexpr double GLIDE = 0.4;
    static constexpr double RESTACK_MS = 2000;

    void addPiece(const std::shared_ptr<PuzzlePiece>& piece);
    int numPieces() const { return _numPieces; }
    const std::vector<std::shared_ptr<PuzzlePiece>>& getPieces() const { return pieces; }
    bool restackPending() const { return timeoutID != 0; }
    void reset();
    void destroy() override;

private:
    void pieceClicked(const std::shared_ptr<PuzzlePiece>& piece);
    void restack();
    void cancelRestack();

    int _numPieces = 0;
    std::vector<std::shared_ptr<PuzzlePiece>> pieces;
    platform::TimerId timeoutID = 0;
};

}  // namespace vu::tamble::containers::games::puzzlematch
