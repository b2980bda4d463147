#include "games/connect_four/GameController.h"

#include <algorithm>

#include "games/connect_four/ColumnHeuristic.h"
#include "games/connect_four/ComputerPlayer.h"
#include "platform/core/Random.h"

namespace qb::connect_four {

GameController::GameController(ConnectFourSettings settings)
    : _settings(settings.Sanitized()), _field(_settings.numColumns, _settings.numRows) {}

void GameController::OnStartGame(bool isAI, int difficulty) {
    _settings.numPiecesToWin =
        std::min(_settings.numPiecesToWin, std::max(_settings.numRows, _settings.numColumns));
    CreateField();
    if (isAI) {
        _isPlayersTurn = Random::Range(0, 2) == 0;
        _typePlay = PlayType::AI;
        if (difficulty >= 0 && difficulty <= 3) _aiType = static_cast<AIType>(difficulty);
    } else {
        _typePlay = PlayType::Dual;
        _isPlayersTurn = true;
    }
    UpdateTurnLabel();
}

void GameController::CreateField() {
    _isLoading = true;
    _search.Cancel();
    _thinking = false;
    _field = Field(_settings.numColumns, _settings.numRows);
    // A game restarted from the menu must not inherit a piece or a sequence of the game it replaces.
    _heldPiece.reset();
    _drop.reset();
    _phase = Phase::Idle;
    _winChecker = WinChecker();
    _winningLines.clear();
    _endDialog.reset();
    _endDialogTaken = false;
    _isDropping = false;
    _isCheckingForWinner = false;
    _mouseButtonPressed = false;
    _isLoading = false;
    _gameOver = false;
}

void GameController::Update(float deltaTime, const PointerInput& pointer) {
    _events.clear();
    if (_isLoading) return;
    const Phase before = _phase;
    FrameStep(deltaTime, pointer);
    // A drop started in this frame has already taken its first step.
    if (before != Phase::Idle) ResumeSequence(deltaTime);
}

void GameController::FrameStep(float deltaTime, const PointerInput& pointer) {
    if (_isCheckingForWinner || _gameOver) return;
    if (IsComputerTurn()) {
        if (!_heldPiece && _aiType == AIType::expert) {
            ThinkOrSpawn();
        } else if (!_heldPiece) {
            SpawnPiece(pointer.boardX);
        } else if (!_isDropping) {
            dropPiece(deltaTime);
        }
        return;
    }
    if (!_heldPiece) {
        SpawnPiece(pointer.boardX);
        return;
    }
    _heldPiece->position = {BoardCamera::HeldPieceX(pointer.boardX, _settings.numColumns),
                            BoardCamera::kHeldPieceY};
    if (pointer.pressedThisFrame && !_mouseButtonPressed && !_isDropping) {
        _mouseButtonPressed = true;
        dropPiece(deltaTime);
    } else {
        _mouseButtonPressed = false;
    }
}

void GameController::SpawnPiece(float pointerX) {
    float x = pointerX;
    if (IsComputerTurn()) x = static_cast<float>(ComputerPlayer::ChooseColumn(_field, _aiType, Piece::Red));
    SpawnAt(x);
}

void GameController::ThinkOrSpawn() {
    if (!_thinking) {
        _thinking = true;
        if (!_expert) _expert = std::make_shared<ExpertPlayer>();
        _search.Start([expert = _expert, field = _field](std::stop_token stop) {
            return expert->ChooseColumn(field, Piece::Red, ExpertPlayer::kDefaultBudget, stop);
        });
        return;
    }
    const std::optional<int> column = _search.Poll();
    if (!column) return;
    _thinking = false;
    SpawnAt(static_cast<float>(*column));
}

void GameController::SpawnAt(float x) {
    const Piece piece = MoverPiece();
    _heldPiece =
        HeldPiece{piece, {BoardCamera::HeldPieceX(x, _settings.numColumns), BoardCamera::kHeldPieceY}, true};
    Emit(GameEvent::Kind::PieceSpawned, piece, BoardCamera::ColumnForBoardX(x, _settings.numColumns));
}

void GameController::dropPiece(float deltaTime) {
    _isDropping = true;
    const int column = BoardCamera::ColumnForBoardX(_heldPiece->position.x, _settings.numColumns);
    const int row = _field.LandingRow(column);
    const Piece piece = MoverPiece();
    if (row < 0) {
        Emit(GameEvent::Kind::ColumnFull, piece, column);
        UpdateTurnLabel();
        _isDropping = false;
        return;
    }
    _field.Set(column, row, piece);
    _drop.emplace(_heldPiece->piece, _heldPiece->position, column, row, _settings.numRows,
                  _settings.dropTime);
    _heldPiece->visible = false;
    _phase = Phase::Falling;
    Emit(GameEvent::Kind::DropStarted, piece, column, row);
    _drop->Advance(deltaTime);
}

void GameController::ResumeSequence(float deltaTime) {
    switch (_phase) {
        case Phase::Idle:
            return;
        case Phase::Falling:
            if (!_drop->arrived()) {
                _drop->Advance(deltaTime);
            } else {
                Land();
            }
            return;
        case Phase::CheckingWin:
            if (_winChecker.Step()) FinishWinCheck();
            return;
    }
}

void GameController::Land() {
    const PieceDrop drop = *_drop;
    _drop.reset();
    _heldPiece.reset();
    Emit(GameEvent::Kind::PieceLanded, drop.piece(), drop.column(), drop.row());
    Won();
}

void GameController::Won() {
    _isCheckingForWinner = true;
    _phase = Phase::CheckingWin;
    _winChecker.Begin(_field, MoverPiece(), _settings.numPiecesToWin, _settings.allowDiagonally);
    if (_winChecker.Step()) FinishWinCheck();
}

void GameController::FinishWinCheck() {
    const Piece mover = _winChecker.mover();
    if (_winChecker.found()) {
        _gameOver = true;
        _winningLines = _winChecker.lines();
        DialogEndRequest request;
        request.typeShow = EnumDialogEndTypeShow::Text;
        const bool moverIsFirst = mover == Piece::Blue;
        const std::string moves = std::to_string(_field.CountOf(mover)) + " moves";
        if (_typePlay == PlayType::Dual) {
            // Two people on one device: the seat that won, never "you".
            request.endState = EnumDialogEndState::WinReplay;
            request.txtShow = {moverIsFirst ? kTextPlayer1Win : kTextPlayer2Win};
            request.title = moverIsFirst ? "PLAYER 1 WINS" : "PLAYER 2 WINS";
            request.line = std::string(moverIsFirst ? "Player 1" : "Player 2") + " lined up four in " + moves;
        } else {
            request.endState = moverIsFirst ? EnumDialogEndState::WinReplay : EnumDialogEndState::Lose;
            request.txtShow = {moverIsFirst ? kTextYouWin : kTextYouLose};
            request.line =
                moverIsFirst ? "You lined up four in " + moves : "The Computer lined up four in " + moves;
        }
        _endDialog = request;
    } else if (!_field.ContainsEmptyCell()) {
        _gameOver = true;
        _endDialog = DialogEndRequest{EnumDialogEndTypeShow::Text,
                                      EnumDialogEndState::Draw,
                                      {kTextDraw},
                                      {},
                                      "The board is full, no four in a row"};
    }
    if (_gameOver) {
        Emit(GameEvent::Kind::GameOver, mover);
        _slot.Remove();
    }
    _isCheckingForWinner = false;
    _phase = Phase::Idle;
    _isPlayersTurn = !_isPlayersTurn;
    UpdateTurnLabel();
    _isDropping = false;
}

void GameController::UpdateTurnLabel() {
    if (_typePlay == PlayType::AI) {
        _turnLabel = _isPlayersTurn ? kTextYourTurn : kTextAI;
    } else {
        _turnLabel = _isPlayersTurn ? kTextPlayer1 : kTextPlayer2;
    }
}

int GameController::GetRowHighScore(Piece pieceType) const {
    return ColumnHeuristic::GetRowHighScore(_field, pieceType);
}

std::int64_t GameController::GetScoreInPoint(int x, int y, Piece pieceType) const {
    return ColumnHeuristic::GetScoreInPoint(_field, x, y, pieceType);
}

std::optional<DialogEndRequest> GameController::TakeEndDialogRequest() {
    if (!_endDialog || _endDialogTaken) return std::nullopt;
    _endDialogTaken = true;
    return _endDialog;
}

void GameController::Emit(GameEvent::Kind kind, Piece piece, int column, int row) {
    _events.push_back({kind, piece, column, row});
}

std::optional<ConnectFourSave> GameController::Capture() const {
    if (_gameOver || _isLoading) return std::nullopt;
    ConnectFourSave save;
    save.columns = _field.numColumns();
    save.rows = _field.numRows();
    for (int c = 0; c < save.columns; ++c)
        for (int r = 0; r < save.rows; ++r) save.cells.push_back(static_cast<int>(_field.Get(c, r)));
    save.typePlay = _typePlay;
    save.aiType = _aiType;
    // The turn passes once the falling piece has landed and found no line.
    const bool pieceOnItsWay = _phase != Phase::Idle;
    save.isPlayersTurn = pieceOnItsWay ? !_isPlayersTurn : _isPlayersTurn;
    if (save.Moves() == 0) return std::nullopt;
    std::string why;
    // The reader's checks decide: a move that ends the game leaves nothing to continue.
    if (!ConnectFourSave::FromJson(save.ToJson(), _settings, why)) return std::nullopt;
    return save;
}

bool GameController::Restore(const ConnectFourSave& save) {
    if (save.columns != _settings.numColumns || save.rows != _settings.numRows ||
        static_cast<int>(save.cells.size()) != save.columns * save.rows)
        return false;
    _settings.numPiecesToWin =
        std::min(_settings.numPiecesToWin, std::max(_settings.numRows, _settings.numColumns));
    CreateField();
    for (int i = 0; i < static_cast<int>(save.cells.size()); ++i)
        _field.Set(i / save.rows, i % save.rows, static_cast<Piece>(save.cells[static_cast<size_t>(i)]));
    _typePlay = save.typePlay;
    _aiType = save.aiType;
    _isPlayersTurn = save.isPlayersTurn;
    UpdateTurnLabel();
    return true;
}

std::optional<ConnectFourSave> GameController::ReadSavedGame() {
    return _slot.Load<ConnectFourSave>([this](std::string_view text, std::string& why) {
        return ConnectFourSave::FromJson(text, _settings, why);
    });
}

void GameController::SaveProgress() {
    if (auto save = Capture())
        _slot.Write(save->ToJson());
    else if (_gameOver || (!_isLoading && _field.ContainsEmptyCell() &&
                           _field.CountOf(Piece::Blue) + _field.CountOf(Piece::Red) > 0))
        _slot.Remove();  // over, or the piece on its way ends it
}

}  // namespace qb::connect_four
