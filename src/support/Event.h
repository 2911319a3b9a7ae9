#pragma once
// A change notification that any number of handlers follow: each one connected is called,
// in the order of connecting, every time the event is raised. Handlers connect while their
// owners are set up, not from inside a handler.
#include <functional>
#include <utility>
#include <vector>

namespace kujimate {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Connect(Handler handler) { handlers_.push_back(std::move(handler)); }
    void operator()(Args... args) const {
        for (const Handler& h : handlers_) h(args...);
    }
    explicit operator bool() const { return !handlers_.empty(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace kujimate
