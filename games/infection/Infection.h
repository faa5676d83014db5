#pragma once
// Infection, a one-player flood game: 196 tiles, each healthy with a colour index 0
// to 5 or infected; a colour press spreads the infection from the top left tile into
// joined tiles of that colour. The window deals with a random source, paints the
// tags and shows the returned messages.
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "common/Message.h"

namespace tz::infection {

constexpr int kSide = 14;
constexpr int kTiles = kSide * kSide;
constexpr int kColours = 6;
constexpr int kInfected = 6;

using Tags = std::array<int, kTiles>;

// Infects every healthy tile of colour c joined to the infection through tiles of c.
// Sweeps the board row by row, looking up, down, right and left from each infected
// tile, until a sweep infects nothing; returns how many tiles it infected.
int spread(Tags& tags, int colour);

class Game {
public:
    enum class State { Dealt, Playing, Solved };

    // resetBoard: each tile's colour is int(random * 6); tile 0 is infected.
    void deal(const std::function<float()>& random);
    // Sets a board directly (tests).
    void setTags(const Tags& tags, int currentColour);

    // "Start": the opening spread of tile 0's colour counts no move.
    std::optional<Message> start();
    // A colour press; `elapsedSeconds` is read only for the win message.
    std::optional<Message> press(int colour, double elapsedSeconds);

    const Tags& tags() const { return tags_; }
    int tag(int tile) const { return tags_[tile]; }
    int currentColour() const { return currentColour_; }
    int moves() const { return moves_; }
    State state() const { return state_; }
    bool playing() const { return state_ == State::Playing; }

private:
    Tags tags_{};
    int currentColour_ = 0;
    int moves_ = 0;
    State state_ = State::Dealt;
};

// The labels: seconds cut to whole numbers.
QString moveCountText(int moves);
QString elapsedText(double seconds);
// The win message rounds the seconds (halves to even).
Message winMessage(int moves, double seconds);
const Message& startFirstMessage();
const Message& howToPlayMessage();

}   // namespace tz::infection
