#include "games/solitaire/ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "games/solitaire/FreecellRules.h"
#include "games/solitaire/ui/CardArt.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "shell/style/Palettes.h"

namespace qb::solitaire {

namespace {
constexpr float kGlideRate = 16.0f;  // per second: about 0.2 s to settle
constexpr Color kSlotLine = Color(1, 1, 1, 0.35f);
constexpr Color kSlotFill = Color(0, 0, 0, 0.12f);
}  // namespace

CardView::CardView(SolitaireTable& table, Card& card) : Node("Card"), _table(table), _card(card) {
    anchor = {0, 0};
    interactive = true;
    onBeginDrag = [this](const PointerEvent& e) {
        _table.logic().OnBeginDrag(&_card);
        // The drag starts where the press was, so the card sits under the finger from the first frame.
        _table.logic().OnDrag(&_card, e.position - e.pressPosition);
    };
    onDrag = [this](const PointerEvent& e) { _table.logic().OnDrag(&_card, e.delta); };
    onEndDrag = [this](const PointerEvent&) { _table.logic().OnEndDrag(&_card); };
    onClick = [this](const PointerEvent&) { _table.logic().OnPointerClick(&_card); };
}

std::string CardView::Text() const {
    return _card.faceUp() ? _card.ShortName() : std::string("back");
}

void CardView::Follow(float deltaTime, bool snap) {
    const CardLogic& logic = _table.logic();
    size = {logic.DeckWidth(), logic.DeckHeight()};
    order = _card.drawOrder;
    const bool shown = _card.active && _card.deck && _card.deck->shown;
    visible = shown;
    interactive = shown;
    const bool held = logic.DraggedCard() && _card.deck == logic.DraggedCard()->deck &&
                      _card.deck->IndexOf(&_card) >= _card.deck->IndexOf(logic.DraggedCard());
    Card* slid = _table.hints().AnimatedCard();
    const bool sliding =
        slid && _card.deck == slid->deck && _card.deck->IndexOf(&_card) >= _card.deck->IndexOf(slid);
    if (snap || !_placed || held || sliding) {
        position = _card.position;
        _placed = true;
        return;
    }
    const float k = std::min(1.0f, deltaTime * kGlideRate);
    position = Vec2::Lerp(position, _card.position, k);
    if (std::fabs(position.x - _card.position.x) < 0.5f && std::fabs(position.y - _card.position.y) < 0.5f)
        position = _card.position;
}

void CardView::Draw(Renderer& r) {
    const Rect rect = LocalRect();
    if (_table.logic().DraggedCard() == &_card) r.DrawShadow(rect, rect.w * 0.09f, 24, Color(0, 0, 0, 0.35f));
    if (_seenSerial != style::PaletteSerial() || _pathFor != _card._cachedPicturePath) {
        _pathFor = _card._cachedPicturePath;
        _seenPath = CardArt::SeenPath(_pathFor);
        _seenSerial = style::PaletteSerial();
    }
    r.DrawPicture(_seenPath, rect, _card.tint);
    if (_card.faceUp()) {
        const FrontSet& set = CardArt::Front(_table.logic().VisualData.Front);
        CardArt::DrawRank(r, set, _card.CardType, _card.Number, size, _card.tint);
    }
}

PileView::PileView(SolitaireTable& table, Deck& deck) : Node("Pile"), _table(table), _deck(deck) {
    anchor = {0, 0};
    interactive = true;
    order = -1000000;
    onClick = [this](const PointerEvent&) { _table.logic().OnPointerClickDeck(&_deck); };
}

void PileView::Follow() {
    const CardLogic& logic = _table.logic();
    size = {logic.DeckWidth(), logic.DeckHeight()};
    position = _deck.position;
    visible = interactive = _deck.shown;
}

void PileView::Draw(Renderer& r) {
    const Rect rect = LocalRect();
    const float radius = rect.w * 0.09f;
    r.FillRoundedRect(rect, radius, kSlotFill);
    r.StrokeRoundedRect(rect, radius, 3, kSlotLine);
    const float mark = rect.w * 0.22f;
    switch (_deck.Type) {
        case DeckType::DECK_TYPE_ACE:
            // "A" marks where the aces go.
            {
                TextStyle style;
                style.size = rect.h * 0.28f;
                style.bold = true;
                r.DrawText("A", style, rect, kSlotLine);
            }
            break;
        case DeckType::DECK_TYPE_PACK:
            if (_deck._backgroundImage.find("rotate") != std::string::npos) {
                // Recycle arrow: the waste can go back.
                r.StrokeCircle({0, 0}, mark, 6, kSlotLine);
                const Vec2 head[3] = {{mark - 14, -8}, {mark + 14, -8}, {mark, 12}};
                r.FillPolygon(head, kSlotLine);
            } else {
                r.DrawLine({-mark, -mark}, {mark, mark}, 6, kSlotLine);
                r.DrawLine({-mark, mark}, {mark, -mark}, 6, kSlotLine);
            }
            break;
        case DeckType::DECK_TYPE_FREECELL:
            r.StrokeCircle({0, 0}, mark * 0.6f, 4, kSlotLine);
            break;
        default:
            break;
    }
}

TableView::TableView(SolitaireTable& table) : Node("Table"), _table(table) {
    anchor = {0, 0};
    pivot = {0, 0};
    CardLogic& logic = table.logic();
    std::vector<Deck*> decks = logic.AllDeckArray;
    if (logic.PackDeck && std::find(decks.begin(), decks.end(), logic.PackDeck) == decks.end())
        decks.push_back(logic.PackDeck);
    if (logic.variant() == Variant::Freecell)
        for (Deck* cell : static_cast<FreecellCardLogic&>(logic).FreecellDeckArray)
            if (std::find(decks.begin(), decks.end(), cell) == decks.end()) decks.push_back(cell);
    for (Deck* deck : decks) _piles.push_back(Add<PileView>(table, *deck));
    for (Card* card : logic.CardsArray) _cards.push_back(Add<CardView>(table, *card));
}

CardView* TableView::ViewOf(const Card* card) const {
    for (CardView* view : _cards)
        if (&view->card() == card) return view;
    return nullptr;
}

void TableView::Update() {
    const float dt = Time::deltaTime();
    for (PileView* pile : _piles) pile->Follow();
    for (CardView* card : _cards) card->Follow(dt, _snap);
    _snap = false;
    _sparkleClock = _table.logic().sparkleCard ? _sparkleClock + Time::unscaledDeltaTime() : 0;
}

void TableView::DrawOver(Renderer& r) {
    const Card* card = _table.logic().sparkleCard;
    // The sparkle starts a moment after the card is picked up.
    if (!card || _sparkleClock < 0.1f) return;
    const CardView* view = ViewOf(card);
    if (!view) return;
    const Vec2 c = view->position + Vec2(0, 20);
    const float w = view->size.x, h = view->size.y;
    for (int i = 0; i < 10; ++i) {
        const float phase = _sparkleClock * 2.2f + i * 0.628f;
        const float t = std::fmod(phase, 1.0f);
        const float angle = i * 2.39996f;
        const Vec2 at =
            c + Vec2(std::cos(angle) * w * 0.62f, std::sin(angle) * h * 0.55f) * (0.8f + 0.3f * t);
        const float s = 10 * (1 - t) + 3;
        const Color glow = Color(1.0f, 0.93f, 0.55f, 0.85f * (1 - t));
        r.DrawLine(at - Vec2(s, 0), at + Vec2(s, 0), 3, glow);
        r.DrawLine(at - Vec2(0, s), at + Vec2(0, s), 3, glow);
    }
}

}  // namespace qb::solitaire
