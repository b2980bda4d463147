#include "games/solitaire/Deck.h"

#include <algorithm>
#include <cmath>

#include "games/solitaire/CardLogic.h"

namespace qb::solitaire {

void Deck::PushCard(Card* card) {
    card->deck = this;
    card->IsDraggable = true;
    card->CardStatus = 1;
    CardsArray.push_back(card);
}

void Deck::PushCardArray(const std::vector<Card*>& cards, bool isDraggable, std::int32_t cardStatus) {
    for (Card* card : cards) {
        card->deck = this;
        card->IsDraggable = isDraggable;
        card->CardStatus = cardStatus;
        CardsArray.push_back(card);
    }
}

Card* Deck::Pop() {
    if (CardsArray.empty()) return nullptr;
    Card* card = CardsArray.back();
    CardsArray.pop_back();
    card->deck = nullptr;
    return card;
}

int Deck::IndexOf(const Card* card) const {
    const auto it = std::find(CardsArray.begin(), CardsArray.end(), card);
    return it == CardsArray.end() ? -1 : static_cast<int>(it - CardsArray.begin());
}

std::vector<Card*> Deck::PopFromCard(Card* card) {
    const int index = IndexOf(card);
    if (index < 0) return {};
    std::vector<Card*> run(CardsArray.begin() + index, CardsArray.end());
    CardsArray.resize(static_cast<size_t>(index));
    for (Card* c : run) c->deck = nullptr;
    return run;
}

std::int32_t Deck::CardsAmountFromCard(const Card* card) const {
    const int index = IndexOf(card);
    return index < 0 ? 0 : CardsCount() - index;
}

Card* Deck::GetPreviousFromCard(const Card* card) const {
    const int index = IndexOf(card);
    return index > 0 ? CardsArray[static_cast<size_t>(index) - 1] : nullptr;
}

void Deck::RemoveFromArray(const std::vector<Card*>& cards) {
    for (Card* card : cards) {
        const int index = IndexOf(card);
        if (index < 0) continue;
        card->deck = nullptr;
        CardsArray.erase(CardsArray.begin() + index);
    }
}

void Deck::Clear() {
    for (Card* card : CardsArray) card->deck = nullptr;
    CardsArray.clear();
}

void Deck::RestoreInitialState() {
    for (Card* card : CardsArray) card->RestoreBackView();
    CardsArray.clear();
}

bool Deck::OverlapWithCard(const Card* card) const {
    if (card->deck == this) return false;
    const Card* top = GetTopCard();
    const float refX = position.x;
    const float refY = top ? top->position.y : position.y;
    const float width = CardLogicComponent->DeckWidth();
    const float height = CardLogicComponent->DeckHeight();
    return std::fabs(refX - card->position.x) <= width - 10 && std::fabs(refY - card->position.y) <= height;
}

void Deck::SetCardsToTop(Card* card) {
    const int index = IndexOf(card);
    if (index < 0) return;
    for (size_t i = static_cast<size_t>(index); i < CardsArray.size(); ++i) BringToFront(CardsArray[i]);
}

void Deck::SetPositionFromCard(Card* card, float x, float y) {
    const int index = IndexOf(card);
    if (index < 0) return;
    const float gap = Space(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED);
    for (size_t i = static_cast<size_t>(index), k = 0; i < CardsArray.size(); ++i, ++k)
        CardsArray[i]->SetPosition({x, y + static_cast<float>(k) * gap});
}

void Deck::OnPointerClick() {
    if (Type == DeckType::DECK_TYPE_PACK) CardLogicComponent->OnClickPack();
}

void Deck::UpdateCardsActiveStatus() {
    int shownFromTop = CardsCount();
    if (Type == DeckType::DECK_TYPE_ACE || Type == DeckType::DECK_TYPE_WASTE) shownFromTop = 4;
    if (Type == DeckType::DECK_TYPE_PACK) shownFromTop = 2;
    const int first = std::max(0, CardsCount() - shownFromTop);
    for (int i = 0; i < CardsCount(); ++i) CardsArray[static_cast<size_t>(i)]->active = i >= first;
}

float Deck::Space(DeckSpacesTypes type) const {
    return CardLogicComponent->GetSpaceFromDictionary(type);
}

void Deck::BringToFront(Card* card) {
    card->drawOrder = CardLogicComponent->NextDrawOrder();
}

void Deck::LayOutDownwards() {
    float opened = Space(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_OPENED);
    float closed = Space(DeckSpacesTypes::DECK_SPACE_VERTICAL_BOTTOM_CLOSED);
    // A pile too long for the screen closes its gaps evenly, so its top card stays in reach.
    float length = 0;
    for (size_t i = 1; i < CardsArray.size(); ++i) length += CardsArray[i - 1]->faceUp() ? opened : closed;
    const float room = CardLogicComponent->TableBottom - CardLogicComponent->DeckHeight() / 2 - position.y;
    if (length > room && length > 0) {
        const float k = std::max(0.2f, room / length);
        opened *= k;
        closed *= k;
    }
    Vec2 at = position;
    for (size_t i = 0; i < CardsArray.size(); ++i) {
        if (i > 0) at.y += CardsArray[i - 1]->faceUp() ? opened : closed;
        CardsArray[i]->SetPosition(at);
    }
}

}  // namespace qb::solitaire
