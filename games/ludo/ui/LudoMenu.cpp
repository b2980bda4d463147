/*
 * Runs the setup screen and a yes/no card. In the menu a single progress value moves between 0 and
 * 1 towards a target; each update turns it into row positions and the veil's opacity. Showing
 * restarts it from 0, hiding only changes the target, and the hidden callback fires once the way
 * out is finished. A play button just reports its counts through a callback, and it is the owner
 * who then hides the menu and reads the colour and strength kept in it. The card holds the two
 * callbacks given with the current question and closes before running the one chosen.
 */
#include "games/ludo/ui/LudoMenu.h"

#include <algorithm>

#include "games/ludo/ui/LudoArt.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/style/Style.h"

namespace qb::ludo {

namespace {
constexpr float kButtonHeight = style::kControlHeight;
constexpr float kGap = 30;

// The die by the title: it hops or spins now and then.
class OrnamentDie : public Node {
  public:
    OrnamentDie() : Node("Ornament") { size = {110, 110}; }
    // Restarts the clock, so a trigger that arrives mid-motion drops the old motion, along with
    // its change of face.
    void Play(ScreenOrnament::Trigger t) {
        _trigger = t;
        _age = 0;
    }
    void Update() override {
        _age += Time::deltaTime();
        const float t = std::min(1.0f, _age / kSeconds);
        // The parabola 4t(1 - t) is 0 at both ends and 1 halfway, so the die peaks 60 units up
        // after 0.3 seconds.
        _lift = _trigger == ScreenOrnament::Trigger::Jump ? 4 * t * (1 - t) * 60 : 0;
        // The turn ends on 360, which looks the same as the 0 it falls back to, so the die does
        // not jump.
        _turn = _trigger == ScreenOrnament::Trigger::Rotate ? t * 360 : 0;
        // The age keeps growing after the motion ends; without the trigger check the face would
        // change on every later frame.
        if (t >= 1 && _trigger != ScreenOrnament::Trigger::None) {
            // The modulo comes before the addition, so 6 goes to 1 and 3 goes to 4, and the face
            // stays within 1 to 6.
            _face = _face % 6 + 1;  // lands on another face
            _trigger = ScreenOrnament::Trigger::None;
        }
    }
    void Draw(Renderer& r) override {
        LudoArt::DrawDie(r, {0, -_lift}, size.x, _face, _turn, LudoArt::Paint(TokenType::Green));
    }

  private:
    static constexpr float kSeconds = 0.6f;
    ScreenOrnament::Trigger _trigger = ScreenOrnament::Trigger::None;
    float _age = 0, _lift = 0, _turn = 0;
    int _face = 6;
};

// The label and four chips fill the button width exactly, with a gap between the label and the chips.
constexpr float kChipSize = 110;
// The label's 260 and four chips of 110 make 700 of the 720 button width, leaving 20 for the gap.
constexpr float kColourLabelWidth = 260;

// One colour to play against the computer with; the chosen one stands in a ring.
class ColourChip : public Node {
  public:
    // The chip holds a reference to the menu's choice rather than a copy, so a new pick shows on
    // every chip without a notice. The variable referred to must outlive the chip.
    ColourChip(TokenType type, const TokenType& chosen)
        : Node(std::string("Colour") + ColourName(type)), _type(type), _chosen(chosen) {
        size = {kChipSize, kChipSize};
        interactive = true;
    }
    std::string Text() const override { return _type == _chosen ? "selected" : ""; }
    void Draw(Renderer& r) override {
        if (_type == _chosen) {
            r.FillCircle({0, 0}, 52, LudoArt::Light(_type));
            r.StrokeCircle({0, 0}, 52, 6, LudoArt::Dark(_type));
        }
        LudoArt::DrawToken(r, _type, {0, 0}, _type == _chosen ? 38 : 34);
    }

  private:
    TokenType _type;
    const TokenType& _chosen;
};

struct Choice {
    const char* name;
    const char* text;
    // The first number counts all seats and the second the computers among them: 4, 3 is one
    // person against three computers.
    int players, ai;
    style::ButtonKind kind;
};
// Each button: its name, its text, and the seats it asks for.
constexpr Choice kChoices[] = {
    {"_btn1vs1AI", "Play vs Computer", 2, 1, style::ButtonKind::Primary},
    {"_btn1vs3AI", "Play vs 3 Computers", 4, 3, style::ButtonKind::Primary},
    {"_btn2Player", "2 Players", 2, 0, style::ButtonKind::Secondary},
    {"_btn3Player", "3 Players", 3, 0, style::ButtonKind::Secondary},
    {"_btn4Player", "4 Players", 4, 0, style::ButtonKind::Secondary},
    {"_btnWatch", "Watch 4 Computers", 4, 4, style::ButtonKind::Secondary},
};
}  // namespace

LudoMenu::LudoMenu() : Node("MenuLudo"), _rng(Random::Engine()()) {
    stretch = true;
    // The board waits, veiled, behind the choices.
    _veil = style::AddBackground(*this, style::kBackground.WithAlpha(0.9f),
                                 style::kBackgroundBottom.WithAlpha(0.9f));
    // The veil takes taps that miss the controls, so they do not reach the board behind it.
    _veil->interactive = true;
    Node* title = style::AddLabel(*this, "Title", "Ludo", style::kFontTitle * 1.3f, style::kTextPrimary,
                                  {kButtonWidth, 140}, {}, true);
    // Entries are stacked top to bottom in the order they are pushed. Place adds extra air before
    // index 2, so inserting an entry above the colour row would move that space.
    _entries.push_back({title, -1});
    // As a child of the title, the die slides in and out with it and needs no entry of its own.
    _die = title->Add<OrnamentDie>();
    _die->position = {-250, 0};
    Node* subtitle = style::AddLabel(*this, "Subtitle", "Who is playing?", style::kFontBody,
                                     style::kTextSecondary, {kButtonWidth, 80});
    _entries.push_back({subtitle, 1});

    Node* row = Add<Node>("ColourRow");
    row->size = {kButtonWidth, 150};
    style::AddLabel(*row, "TxtColour", "Your colour", style::kFontBody, style::kTextPrimary,
                    {kColourLabelWidth, 100}, {-kButtonWidth / 2 + kColourLabelWidth / 2, 0}, true);
    for (int i = 0; i < kColourCount; ++i) {
        auto* chip = row->Add<ColourChip>(static_cast<TokenType>(i), _chosen);
        // Chips are measured from the right edge: with four of them the first centre is 360 - 110
        // * 3.5 = -25 and the last 305, whose right side meets the edge at 360.
        chip->position = {kButtonWidth / 2 - kChipSize * (static_cast<float>(kColourCount - i) - 0.5f), 0};
        chip->onClick = [this, type = static_cast<TokenType>(i)](const PointerEvent&) { _chosen = type; };
    }
    _entries.push_back({row, -1});

    // The computer's strength, offered beside the colour: the game's own seat or the Expert.
    _strength = Prefs::GetInt(kStrengthKey, 0) == 1 ? SeatStrength::Expert : SeatStrength::Standard;
    Node* strengthRow = Add<Node>("StrengthRow");
    strengthRow->size = {kButtonWidth, 100};
    style::AddLabel(*strengthRow, "TxtStrength", "Computer", style::kFontBody, style::kTextPrimary,
                    {kColourLabelWidth, 100}, {-kButtonWidth / 2 + kColourLabelWidth / 2, 0}, true);
    // This gives 720 - 260 - 30 = 430, so the toggle starts one gap after the label and ends at
    // the row's right edge.
    const float toggleWidth = kButtonWidth - kColourLabelWidth - kGap;
    Button* toggle = style::AddButton(*strengthRow, "BtnStrength", "", style::ButtonKind::Secondary,
                                      {toggleWidth, kButtonHeight});
    toggle->position = {kButtonWidth / 2 - toggleWidth / 2, 0};
    auto show = [this, toggle] {
        toggle->label()->SetText(_strength == SeatStrength::Expert ? "Expert" : "Standard");
    };
    // The button was made with an empty caption, so it needs one call now besides those after each
    // click.
    show();
    toggle->AddListener([this, show] {
        _strength = _strength == SeatStrength::Expert ? SeatStrength::Standard : SeatStrength::Expert;
        // Stored on each click; only 1 is read back as Expert, so a missing or different value
        // gives Standard.
        Prefs::SetInt(kStrengthKey, _strength == SeatStrength::Expert ? 1 : 0);
        show();
    });
    _entries.push_back({strengthRow, 1});
    float side = 1;
    for (const Choice& c : kChoices) {
        Button* b = style::AddButton(*this, c.name, c.text, c.kind, {kButtonWidth, kButtonHeight});
        b->AddListener([this, players = c.players, ai = c.ai] {
            // Ignores clicks while the rows slide. Once a choice has hidden the menu, a second
            // click cannot start another game during the way out.
            if (!shown() || moving()) return;
            if (onPlay) onPlay(players, ai);
        });
        _entries.push_back({b, side});
        side = -side;
    }
    Place();
}

void LudoMenu::Show() {
    SetActive(true);
    _target = 1;
    _t = 0;
    Place();
}

void LudoMenu::Hide() {
    _target = 0;
    // Arms the notice for this slide. The flag starts out true, so a menu that has not been shown
    // yet does not report itself hidden. The node stays active, since Update has to carry it off
    // screen.
    _hidingNotified = false;
}

void LudoMenu::Update() {
    if (_target == 1) {
        const ScreenOrnament::Trigger trigger = _ornament.Update(Time::deltaTime());
        if (trigger != ScreenOrnament::Trigger::None) static_cast<OrnamentDie*>(_die)->Play(trigger);
    }
    const float step = Time::deltaTime() / _timeAnimStart;
    // Clamping to the target makes the value land on exactly 0 or 1, which the equality tests in
    // moving() and below depend on. At 60 frames a second a step is about 0.11, so a slide takes
    // around nine frames.
    if (_t < _target) _t = std::min(_target, _t + step);
    if (_t > _target) _t = std::max(_target, _t - step);
    Place();
    _veil->opacity = _t;
    if (_t == 0 && _target == 0 && !_hidingNotified) {
        // The flag and the deactivation come before the callback because the callback may call
        // Show again; done afterwards, they would switch the reopened menu off.
        _hidingNotified = true;
        SetActive(false);
        if (onHidden) onHidden();
    }
}

void LudoMenu::Layout() {
    Place();
}

void LudoMenu::Place() {
    // Stacked around the middle of the screen; off screen the controls wait half a width beyond each edge.
    float total = 0;
    // One gap per entry is the exact height: one fewer lies between the rows, and the last makes
    // up for the extra air added below.
    for (const Entry& e : _entries) total += e.node->size.y + kGap;
    float y = -total / 2;
    // On a canvas 1080 wide this is 360 + 540 = 900, which puts the inner edge of a 720 row right
    // at the screen's edge.
    const float off = kButtonWidth / 2 + std::max(540.0f, size.x / 2);
    // Eases out: at half progress the rows have covered 0.75 of the way in. Hiding runs the same
    // curve backwards, starting slowly.
    const float eased = 1 - (1 - _t) * (1 - _t);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (i == 2) y += kGap;  // a little air between the title and the buttons
        // The running y is the top of the row while a position is its centre, hence the half
        // height.
        e.node->position = {e.side * off * (1 - eased), y + e.node->size.y / 2};
        y += e.node->size.y + kGap;
    }
}

QuestionDialog::QuestionDialog() : Node("QuestionDialog") {
    stretch = true;
    interactive = true;  // the scrim swallows taps behind the card
    order = 50;
    style::AddBackground(*this, style::kScrim, style::kScrim);
    _card = style::AddCard(*this, "Card", {820, 480});
    _message = style::AddLabel(*_card, "TxtMessage", "", style::kFontHeading, style::kTextPrimary, {720, 110},
                               {0, -150}, true);
    _message->style.wrap = true;
    _detail = style::AddLabel(*_card, "TxtDetail", "", style::kFontBody, style::kTextSecondary, {720, 110},
                              {0, -40});
    _detail->style.wrap = true;
    Button* yes =
        style::AddButton(*_card, "BtnYes", "Yes", style::ButtonKind::Danger, {330, 130}, {185, 130});
    Button* no =
        style::AddButton(*_card, "BtnNo", "No", style::ButtonKind::Secondary, {330, 130}, {-185, 130});
    yes->AddListener([this] { Yes(); });
    no->AddListener([this] { No(); });
    SetActive(false);
}

void QuestionDialog::ShowDialog(const std::string& message, const std::string& detail,
                                std::function<void()> yes, std::function<void()> no) {
    _message->SetText(message);
    _detail->SetText(detail);
    // A new question replaces both callbacks of the previous one without running them. Either may
    // be empty, and that answer then only closes the card.
    _yes = std::move(yes);
    _no = std::move(no);
    SetActive(true);
}

void QuestionDialog::Yes() {
    // The callback is moved to a local and the card closed before it runs, so it may open another
    // question: the new card stays up, and replacing _yes does not destroy the function being
    // executed.
    auto callback = std::move(_yes);
    SetActive(false);
    if (callback) callback();
}

void QuestionDialog::No() {
    auto callback = std::move(_no);
    SetActive(false);
    if (callback) callback();
}

void QuestionDialog::Layout() {}

}  // namespace qb::ludo
