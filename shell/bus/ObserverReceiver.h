#pragma once
// Base of every object that subscribes to the bus. It owns a lifetime token; the bus holds handlers only
// weakly through it, so a receiver that is gone can never be called, whether or not it unsubscribed.
// A copy is a different receiver and gets a token of its own.
#include <memory>

namespace qb {

class ObserverReceiver {
  public:
    ObserverReceiver() : _life(std::make_shared<char>(0)) {}
    ObserverReceiver(const ObserverReceiver&) : ObserverReceiver() {}
    ObserverReceiver& operator=(const ObserverReceiver&) { return *this; }
    virtual ~ObserverReceiver() = default;

    std::weak_ptr<const void> ReceiverLife() const { return _life; }

  private:
    std::shared_ptr<const char> _life;
};

}  // namespace qb
