#pragma once

#include "cards/card_box_view.h"

#include <QString>

#include <map>

// The card boxes of a game without a window: the card each box shows, its hint, and where the
// Radio Yambo box stands and whether it shows.
class FakeCardBoxes : public cards::CardBoxView {
public:
    struct Shown {
        turn::KompasKaart card = 0;  // the face shown, 0 before any
        QString hint;
    };

    void showCardText(cards::Box box, turn::KompasKaart card) override { boxes[box].card = card; }
    void setHint(cards::Box box, const QString& hint) override { boxes[box].hint = hint; }
    void setRadioYamboShown(bool shown) override { radioYamboShown = shown; }
    void raiseRadioYambo() override { ++radioYamboRaised; }
    void placeRadioYambo(bool rechts) override { radioYamboRechts = rechts; }

    turn::KompasKaart card(cards::Box box) const
    {
        const auto it = boxes.find(box);
        return it == boxes.end() ? 0 : it->second.card;
    }
    QString hint(cards::Box box) const
    {
        const auto it = boxes.find(box);
        return it == boxes.end() ? QString() : it->second.hint;
    }

    std::map<cards::Box, Shown> boxes;
    bool radioYamboShown = false;
    int radioYamboRaised = 0;
    bool radioYamboRechts = false;
};
