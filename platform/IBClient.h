#pragma once
// Internal to the access layer: a status object of the Firebird client with the throwing
// wrapper its calls take, and the guard that turns the client's exceptions into EIBError.
// Only the layer's sources include this header (it pulls in the client's large interface).
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"

#include <firebird/Interface.h>

namespace ibx {

class ClientStatus {
public:
    ClientStatus() : status_(platform::FirebirdMaster()->getStatus()), wrapper_(status_) {}
    ~ClientStatus() { status_->dispose(); }
    ClientStatus(const ClientStatus&) = delete;
    ClientStatus& operator=(const ClientStatus&) = delete;

    // The wrapper every client call takes.
    Firebird::ThrowStatusWrapper* get() { return &wrapper_; }

private:
    Firebird::IStatus* status_;
    Firebird::ThrowStatusWrapper wrapper_;
};

// Runs f; a failure of the client leaves as EIBError.
template <class F>
auto Guarded(F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const Firebird::FbException& e) {
        RaiseStatusError(e.getStatus());
    }
}

// Releases an interface without a status round trip (used where a failure is beside the point).
template <class T>
void ReleaseQuietly(T*& p)
{
    if (p) {
        p->release();
        p = nullptr;
    }
}

}
