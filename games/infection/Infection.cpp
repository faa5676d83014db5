/*
 * Holds the Infection rules: each tag is a colour index or the infected marker, spread grows the
 * infected region, and Game moves through the states Dealt, Playing and Solved. deal fills the
 * board and start runs a free opening spread. After that, each press spreads one colour and counts
 * a move only when something grows. The text helpers build the label strings and the message boxes
 * the window shows.
 */
#include "games/infection/Infection.h"

#include <algorithm>
#include <cmath>

#include "common/NumberText.h"

#include <QStringList>
#include <iterator>

namespace tz::infection {
namespace {

Message info(const QString& text) { return {text, QStringLiteral("Infection"), Icon::Information, Buttons::OK}; }

bool allInfected(const Tags& tags)
{
    return std::all_of(tags.begin(), tags.end(), [](int t) { return t == kInfected; });
}

}   // namespace

int spread(Tags& tags, int colour)
{
    int infected = 0;
    // Whole sweeps repeat because a tile infected late in a sweep may border healthy tiles that
    // the sweep has already passed. Neighbours off the board are -1, so tile 13 (row 0, column 13)
    // checks only tile 27 below it and tile 12 to its left.
    for (bool changed = true; changed;) {
        changed = false;
        for (int tile = 0; tile < kTiles; ++tile) {
            if (tags[tile] != kInfected) continue;
            const int row = tile / kSide, column = tile % kSide;
            const int neighbours[4] = {row > 0 ? tile - kSide : -1, row < kSide - 1 ? tile + kSide : -1,
                                       column < kSide - 1 ? tile + 1 : -1, column > 0 ? tile - 1 : -1};
            for (int n : neighbours) {
                if (n < 0 || tags[n] != colour) continue;
                tags[n] = kInfected;
                ++infected;
                changed = true;
            }
        }
    }
    return infected;
}

void Game::deal(const std::function<float()>& random)
{
    // random() is scaled to 0-5 and clamped, so a return of 1.0 or more still gives 5 and a
    // negative one gives 0. Tile 0's colour is kept as the current colour before tile 0 becomes
    // infected.
    for (int& t : tags_) t = std::clamp(static_cast<int>(random() * kColours), 0, kColours - 1);
    currentColour_ = tags_[0];
    tags_[0] = kInfected;
    moves_ = 0;
    state_ = State::Dealt;
}

void Game::setTags(const Tags& tags, int currentColour)
{
    tags_ = tags;
    currentColour_ = currentColour;
    moves_ = 0;
    state_ = State::Dealt;
}

std::optional<Message> Game::start()
{
    state_ = State::Playing;
    // press needs state Playing, so the state is set first. moves_ is reset afterwards, which
    // undoes the move press counts when the opening spread grew.
    std::optional<Message> won = press(currentColour_, 0);
    moves_ = 0;
    return won;
}

std::optional<Message> Game::press(int colour, double elapsedSeconds)
{
    // Before Start and after a win, every press only returns the reminder message.
    if (state_ != State::Playing) return startFirstMessage();
    // An out-of-range colour, or one that infects nothing, returns no message and counts no move.
    if (colour < 0 || colour >= kColours || spread(tags_, colour) == 0) return std::nullopt;
    ++moves_;
    currentColour_ = colour;
    if (!allInfected(tags_)) return std::nullopt;
    state_ = State::Solved;
    return winMessage(moves_, elapsedSeconds);
}

QString moveCountText(int moves) { return QStringLiteral("Move Count : ") + QString::number(moves); }

QString elapsedText(double seconds)
{
    // Negative seconds show as 0, and 12.9 shows as 12.
    return QStringLiteral("Time Elapsed : ") +
           QString::number(static_cast<long long>(std::floor(std::max(0.0, seconds)))) + QStringLiteral(" Seconds");
}

Message winMessage(int moves, double seconds)
{
    // The seconds are rounded with halves going to even, so 12.5 gives 12 and 13.5 gives 14; an
    // empty result falls back to 0.
    const long long rounded = roundHalfEven(std::max(0.0, seconds)).value_or(0);
    return info(QStringLiteral("Puzzle Solved!!\r\n\r\nMoves Required : ") + QString::number(moves) +
                QStringLiteral("\r\nTime Elapsed : ") + QString::number(rounded) + QStringLiteral(" Seconds"));
}

const Message& startFirstMessage()
{
    // Built once on first use, so every caller gets a reference to the same message.
    static const Message m = info(QStringLiteral("Press 'Start' first"));
    return m;
}

const Message& howToPlayMessage()
{
    static const QString lines[] = {
        QStringLiteral("Instructions for Infection"),
        QStringLiteral("You've been given 14x14 Tiles, each assigned one of 6 possible colors,randomly."),
        QStringLiteral("The 'Infection' begins at the topleft most tile...all adjacent tiles of the same color can be "
                       "considered 'Infected'."),
        QStringLiteral("When you click on any of the color buttons the 'infection' spreads to all the adjacent "
                       "tiles(of the that color) from previously 'infected' tiles."),
        QStringLiteral("The Point of the game is to infect all the tiles in the least moves possible."),
    };
    static const Message m = info(QStringList(std::begin(lines), std::end(lines)).join(QStringLiteral("\r\n")));
    return m;
}

}   // namespace tz::infection
