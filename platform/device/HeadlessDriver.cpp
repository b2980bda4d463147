#include "platform/device/HeadlessDriver.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/Monkey.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace qb {
namespace {

// An hour of virtual time per line at most: a larger number is a typing error, not a test.
constexpr int kMaxWaitSeconds = 3600;

bool Visible(const Node& n) {
    return n.ActiveInHierarchy() && n.WorldOpacity() > 0.01f;
}

bool PathEndsWith(const std::string& path, const std::string& suffix) {
    if (suffix.empty() || path.size() < suffix.size()) return false;
    if (path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    return path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/';
}

// Visits nodes in drawing order, so the last match is the topmost.
void Walk(const Node& n, const std::function<void(const Node&)>& fn) {
    if (!n.activeSelf() || n.IsDestroyed()) return;
    fn(n);
    for (Node* c : n.SortedChildren()) Walk(*c, fn);
}

std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Lines captured for the "log" command.
class DriverLog : public LogSink {
  public:
    DriverLog() { Log::AddSink(this); }
    ~DriverLog() override { Log::RemoveSink(this); }
    void Write(LogLevel, const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};
DriverLog& DriverLines() {
    static DriverLog log;
    return log;
}
}  // namespace

void HeadlessDriver::RunFrames(int frames) {
    // A paused app is suspended, as on a phone: waiting in the background delivers no frames at all.
    if (DeviceSettings::Current().IsPaused()) return;
    for (int i = 0; i < frames && !_app.quitRequested(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (_frameRunner)
            _frameRunner(kFrameTime, _drawEveryFrame);
        else
            _app.Frame(kFrameTime, _drawEveryFrame);
        if (_frameWatch)
            _frameWatch(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

std::string HeadlessDriver::DeviceJson() const {
    const DeviceSettings& device = DeviceSettings::Current();
    nlohmann::ordered_json out{{"paused", device.IsPaused()},
                               {"frameCount", Time::frameCount()},
                               {"time", Time::time()},
                               {"unscaledTime", Time::unscaledTime()},
                               {"targetFrameRate", device.TargetFrameRate()},
                               {"renderScale", device.RenderScale()},
                               {"drawnWidth", _app.drawnWidth()},
                               {"drawnHeight", _app.drawnHeight()},
                               {"drawEveryFrame", _drawEveryFrame},
                               {"drawCalls", _app.drawCalls()},
                               {"masterVolume", Audio::Mixer().MasterVolume()}};
    return out.dump(1);
}

void HeadlessDriver::Tap(Vec2 p) {
    _app.events().PointerDown(1, p);
    RunFrames(1);
    _app.events().PointerUp(1, p);
    RunFrames(1);
}

void HeadlessDriver::TapNode(Node& node) {
    // As a person would: a node scrolled out of its list is scrolled into view before the tap.
    for (Node* up = node.parent(); up; up = up->parent()) {
        if (auto* scroll = dynamic_cast<ScrollView*>(up)) {
            scroll->ScrollToShow(node);
            RunFrames(1);
            break;
        }
    }
    Tap(node.WorldCenter());
}

Node* HeadlessDriver::FindVisible(const std::string& suffix) const {
    Node* found = nullptr;
    Walk(_app.root(), [&](const Node& n) {
        if (Visible(n) && PathEndsWith(n.Path(), suffix)) found = const_cast<Node*>(&n);
    });
    return found;
}

Node* HeadlessDriver::FindLabel(const std::string& text) const {
    Node* found = nullptr;
    Walk(_app.root(), [&](const Node& n) {
        if (Visible(n) && std::string(n.TypeName()) == "Label" && n.Text() == text)
            found = const_cast<Node*>(&n);
    });
    return found;
}

std::string HeadlessDriver::DumpJson() const {
    nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
    _app.root().LayoutTree();
    Walk(_app.root(), [&](const Node& n) {
        if (!Visible(n)) return;
        Rect r = n.WorldBounds();
        bool interactable = n.interactive;
        if (auto* b = dynamic_cast<const Button*>(&n)) interactable = b->interactable;
        nodes.push_back({{"name", n.name()},
                         {"path", n.Path()},
                         {"type", n.TypeName()},
                         {"text", n.Text()},
                         {"rect", {r.x, r.y, r.w, r.h}},
                         {"opacity", n.WorldOpacity()},
                         {"interactable", interactable}});
        // Where a label's glyphs are drawn, so a check can tell text that leaves its box.
        if (auto* label = dynamic_cast<const Label*>(&n); label && !label->text.empty()) {
            const Rect local = _app.renderer().TextBounds(label->text, label->style, label->LocalRect());
            const Affine world = n.WorldTransform();
            const Vec2 a = world.Apply(local.Min()), b = world.Apply(local.Max());
            const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
            // Only what a clipping parent (a scrolled list) lets show; nothing at all when it hides it all.
            Rect shown{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
            for (const Node* up = n.parent(); up; up = up->parent())
                if (up->clipChildren) shown = shown.Intersect(up->WorldBounds());
            if (shown.w > 0 && shown.h > 0) nodes.back()["textRect"] = {shown.x, shown.y, shown.w, shown.h};
        }
    });
    return nodes.dump(1);
}

std::string HeadlessDriver::Drag(Vec2 from, Vec2 to, float seconds) {
    int frames = std::max(2, int(std::lround(seconds * 60)));
    _app.events().PointerDown(1, from);
    RunFrames(1);
    for (int i = 1; i <= frames; ++i) {
        _app.events().PointerMove(1, Vec2::Lerp(from, to, float(i) / frames));
        RunFrames(1);
    }
    _app.events().PointerUp(1, to);
    RunFrames(1);
    return {};
}

std::string HeadlessDriver::Execute(const std::string& rawLine) {
    std::string line = Trim(rawLine);
    if (line.empty() || line[0] == '#') return {};
    auto space = line.find(' ');
    std::string cmd = line.substr(0, space);
    std::string args = space == std::string::npos ? "" : Trim(line.substr(space + 1));
    std::istringstream in(args);
    auto needArgs = [&]() -> std::string { return args.empty() ? "missing argument" : ""; };

    if (cmd == "wait") {
        float s = -1;
        in >> s;
        if (!in || !(s >= 0 && s <= kMaxWaitSeconds)) return "wait needs seconds (0 to 3600)";
        RunFrames(int(std::lround(s * 60)));
    } else if (cmd == "wait-text") {
        // For what a worker thread makes in real time (a generated board): up to SECONDS of game time, then
        // on in real time (ten times SECONDS, at most 30 s), frame by frame, so a busy machine cannot fail a
        // script.
        float s = -1;
        in >> s;
        std::string text;
        std::getline(in >> std::ws, text);
        if (!in.eof() && !in) return "wait-text needs SECONDS TEXT";
        if (!(s >= 0 && s <= kMaxWaitSeconds) || text.empty()) return "wait-text needs SECONDS TEXT";
        const int frames = int(std::lround(s * 60));
        for (int i = 0; i < frames && !FindLabel(text); ++i) RunFrames(1);
        const auto giveUp = std::chrono::steady_clock::now() +
                            std::chrono::milliseconds(std::lround(std::min(30.0f, 10 * s) * 1000));
        while (!FindLabel(text) && std::chrono::steady_clock::now() < giveUp && !_app.quitRequested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            RunFrames(1);
        }
        if (!FindLabel(text)) return "no visible label \"" + text + "\" after waiting";
    } else if (cmd == "frames") {
        int n = -1;
        in >> n;
        if (!in || n < 0 || n > kMaxWaitSeconds * 60) return "frames needs a count (0 to 216000)";
        RunFrames(n);
    } else if (cmd == "tap") {
        if (auto e = needArgs(); !e.empty()) return e;
        Node* n = FindVisible(args);
        if (!n) return "no visible node " + args;
        TapNode(*n);
    } else if (cmd == "tap-text") {
        if (auto e = needArgs(); !e.empty()) return e;
        Node* n = FindLabel(args);
        if (!n) return "no visible label \"" + args + "\"";
        TapNode(*n);
    } else if (cmd == "tapat") {
        float x, y;
        in >> x >> y;
        if (!in) return "tapat needs X Y";
        Tap({x, y});
    } else if (cmd == "drag") {
        float x1, y1, x2, y2, s = 0.3f;
        in >> x1 >> y1 >> x2 >> y2;
        if (!in) return "drag needs X1 Y1 X2 Y2 [SECONDS]";
        if (!(in >> s)) s = 0.3f;
        if (!(s >= 0 && s <= 60)) return "drag takes 0 to 60 seconds";
        return Drag({x1, y1}, {x2, y2}, s);
    } else if (cmd == "press" || cmd == "move" || cmd == "release") {
        // A held pointer in steps, so a script can look at the screen mid-gesture.
        float x, y;
        in >> x >> y;
        if (!in) return cmd + " needs X Y";
        if (cmd == "press")
            _app.events().PointerDown(1, {x, y});
        else if (cmd == "move")
            _app.events().PointerMove(1, {x, y});
        else
            _app.events().PointerUp(1, {x, y});
        RunFrames(1);
    } else if (cmd == "swipe") {
        Vec2 c = _app.canvasSize() / 2;
        Vec2 d = args == "left"    ? Vec2(-400, 0)
                 : args == "right" ? Vec2(400, 0)
                 : args == "up"    ? Vec2(0, -400)
                 : args == "down"  ? Vec2(0, 400)
                                   : Vec2();
        if (d == Vec2()) return "swipe needs left, right, up or down";
        return Drag(c - d / 2, c + d / 2, 0.15f);
    } else if (cmd == "back") {
        _app.events().KeyDown(Key::Back);
        RunFrames(1);
    } else if (cmd == "key") {
        Key k = args == "left"    ? Key::Left
                : args == "right" ? Key::Right
                : args == "up"    ? Key::Up
                : args == "down"  ? Key::Down
                : args == "enter" ? Key::Enter
                                  : Key::Unknown;
        if (k == Key::Unknown) return "key needs left, right, up, down or enter";
        _app.events().KeyDown(k);
        RunFrames(1);
    } else if (cmd == "scroll") {
        float dy;
        in >> dy;
        if (!in) return "scroll needs DY";
        _app.events().Wheel(_app.events().LastPointerPosition(), dy);
        RunFrames(1);
    } else if (cmd == "pause") {
        DeviceSettings::Current().RaisePause();
        RunFrames(1);
    } else if (cmd == "resume") {
        DeviceSettings::Current().RaiseResume();
        RunFrames(1);
    } else if (cmd == "quit") {
        _app.RequestQuit();
    } else if (cmd == "screenshot") {
        if (auto e = needArgs(); !e.empty()) return e;
        if (!_app.SaveScreenshot(args)) return "cannot write " + args;
    } else if (cmd == "dump") {
        if (auto e = needArgs(); !e.empty()) return e;
        std::ofstream out(args);
        out << DumpJson() << "\n";
        if (!out) return "cannot write " + args;
    } else if (cmd == "device") {
        if (auto e = needArgs(); !e.empty()) return e;
        _app.Draw();  // the drawn size of the current render scale
        std::ofstream out(args);
        out << DeviceJson() << "\n";
        if (!out) return "cannot write " + args;
    } else if (cmd == "log") {
        if (auto e = needArgs(); !e.empty()) return e;
        std::ofstream out(args);
        for (auto& l : DriverLines().lines) out << l << "\n";
        if (!out) return "cannot write " + args;
    } else if (cmd == "expect-text") {
        if (!FindLabel(args)) return "no visible label shows \"" + args + "\"";
    } else if (cmd == "expect-node") {
        if (!FindVisible(args)) return "no visible node " + args;
    } else if (cmd == "expect-no-node") {
        if (FindVisible(args)) return "node " + args + " is visible";
    } else if (cmd == "kill-at-write") {
        // A crash at the N-th point where saving touches the disk from here: each settings write (before
        // it reaches the file) and each atomic file write twice (half written, and whole but not renamed).
        long long n = 0;
        in >> n;
        if (!in || n < 1 || n > 1'000'000) return "kill-at-write needs a count from 1";
        auto left = std::make_shared<long long>(n);
        auto point = [left] {
            if (--*left == 0) ::kill(::getpid(), SIGKILL);
        };
        DataFolder::SetWriteStageHook([point](DataFolder::WriteStage) { point(); });
        SqliteKeyValueStore::SetWriteHook(point);
    } else if (cmd == "draw-frames") {
        if (args != "on" && args != "off") return "draw-frames needs on or off";
        _drawEveryFrame = args == "on";
    } else if (cmd == "monkey") {
        return RunMonkey(*this, _app, args);
    } else if (auto it = _extra.find(cmd); it != _extra.end()) {
        return it->second(args);
    } else {
        return "unknown command " + cmd;
    }
    if (_onFileWritten && (cmd == "screenshot" || cmd == "dump" || cmd == "device" || cmd == "log"))
        _onFileWritten(args);
    return {};
}

int HeadlessDriver::Run(std::istream& script) {
    int status = 0;
    while (Step(script, status)) {
    }
    return status;
}

bool HeadlessDriver::Step(std::istream& script, int& status) {
    if (_lineNumber == 0) DriverLines();  // start capturing before the first line
    std::string line;
    if (!_app.quitRequested() && std::getline(script, line)) {
        ++_lineNumber;
        std::string error = Execute(line);
        if (error.empty()) return true;
        std::cerr << "script line " << _lineNumber << ": " << Trim(line) << ": " << error << "\n";
        status = 1;
        return false;
    }
    if (!_app.quitRequested()) _app.RequestQuit();
    RunFrames(1);
    status = 0;
    return false;
}

}  // namespace qb
