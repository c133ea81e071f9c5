#pragma once

#include <memory>
#include <string>
#include <string_view>

/// A certificate authority of a test's own, which nothing trusts until the test says so, and the server certificates
/// that it signs. Each is in PEM.
class TestAuthority {
public:
    struct Identity {
        std::string certificate, key;
    };

    TestAuthority();
    ~TestAuthority();

    std::string Certificate() const;
    /// For a server at `address`, an IP address, that has been valid for a day and stays so for `days` more (expired
    /// when negative).
    Identity Issue(std::string_view address, int days = 30) const;
    /// One that vouches for itself alone, as a server set up in a hurry has.
    static Identity SelfSigned(std::string_view address);

private:
    struct Keys;

    std::unique_ptr<Keys> _keys;
};
