// A session with a hostile SMTP server on loopback: after an honest login the server answers a
// command without end (lines that never stop, a line that never ends, a byte every two
// seconds); the session gives up within its time-out with its error and sends nothing more.
#include "platform/mail/MailSession.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

enum class THostileReply { EndlessLines, EndlessLine, Trickle };

// One connection: the greeting, EHLO with AUTH PLAIN, the login accepted, then the hostile
// reply to the first command, until the client goes away.
class HostileServer {
public:
    explicit HostileServer(THostileReply reply) : reply_(reply)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) == 0 && ::listen(listener_, 1) == 0
            && ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~HostileServer()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        ::close(listener_);
    }
    int Port() const { return port_; }
    // What the client sent after its login, once it went away (or ten seconds passed).
    std::string Commands()
    {
        for (int i = 0; i < 100 && !done_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop_ = true;
        thread_.join();
        return commands_;
    }

private:
    bool readable(int socket, int ms) const
    {
        pollfd p{socket, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }
    bool put(int socket, const std::string& bytes) const
    {
        return ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
    }
    // The next line from the client, without its CR LF; empty when it went away.
    std::string line(int socket, std::string& buffer)
    {
        for (;;) {
            const size_t end = buffer.find("\r\n");
            if (end != std::string::npos) {
                std::string text = buffer.substr(0, end);
                buffer.erase(0, end + 2);
                return text;
            }
            if (stop_ || !readable(socket, 100))
                continue;
            char chunk[1024];
            const ssize_t got = ::recv(socket, chunk, sizeof chunk, 0);
            if (got <= 0)
                return {};
            buffer.append(chunk, size_t(got));
        }
    }
    void serve()
    {
        while (!stop_ && !readable(listener_, 100)) {
        }
        if (stop_) {
            done_ = true;
            return;
        }
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        std::string buffer;
        put(client, "220 hostile ESMTP\r\n");
        bool loggedIn = false;
        while (!stop_ && !loggedIn) {
            const std::string command = line(client, buffer);
            if (command.empty())
                break;
            if (command.rfind("EHLO", 0) == 0)
                put(client, "250-hostile\r\n250 AUTH PLAIN\r\n");
            else if (command == "AUTH PLAIN")
                put(client, "334 \r\n");
            else if (command.rfind("AUTH PLAIN ", 0) == 0 || command.find(' ') == std::string::npos) {
                put(client, "235 2.7.0 Accepted\r\n");
                loggedIn = true;
            } else
                put(client, "502 not here\r\n");
        }
        if (loggedIn) {
            commands_ = line(client, buffer);
            answer(client);
            // Whatever the client sends afterwards is kept, until it goes away.
            while (!stop_) {
                if (!readable(client, 100))
                    continue;
                char chunk[1024];
                const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
                if (got <= 0)
                    break;
                commands_.append("|").append(chunk, size_t(got));
            }
        }
        ::close(client);
        done_ = true;
    }
    void answer(int client)
    {
        switch (reply_) {
        case THostileReply::EndlessLines:
            while (!stop_ && put(client, "250-again and again\r\n")) {
            }
            break;
        case THostileReply::EndlessLine: {
            const std::string part(4096, 'x');
            put(client, "250 ");
            while (!stop_ && put(client, part)) {
            }
            break;
        }
        case THostileReply::Trickle:
            for (const char c : std::string("250-slow\r\n250 done\r\n")) {
                for (int i = 0; i < 20 && !stop_; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (stop_ || !put(client, std::string(1, c)))
                    break;
            }
            break;
        }
    }

    THostileReply reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    std::string commands_;
    std::thread thread_;
};

TEST(MailSession, AReplyWithoutEndEndsTheSessionWithinItsTimeout)
{
    const struct {
        const char* name;
        THostileReply reply;
        QString error;
    } cases[] = {
        {"lines that never stop", THostileReply::EndlessLines, QStringLiteral("The server's reply is too long")},
        {"a line that never ends", THostileReply::EndlessLine, QStringLiteral("The server's reply is too long")},
        {"a byte every two seconds", THostileReply::Trickle, QStringLiteral("Timeout while waiting for the server's reply")},
    };
    for (const auto& c : cases) {
        HostileServer server(c.reply);
        ASSERT_NE(server.Port(), 0);
        TMailConnectionValues values;
        values.Server = QStringLiteral("127.0.0.1");
        values.Port = QString::number(server.Port());
        values.User = QStringLiteral("clerk");
        values.Password = QStringLiteral("Secret-1");
        QElapsedTimer timer;
        {
            TMailSession session(values);
            const TMailConnectionOutcome opened = session.Open();
            ASSERT_TRUE(opened.LoggedIn) << c.name << ": " << opened.ErrorText.toStdString() << " / "
                                         << opened.LastReply.toStdString();
            timer.start();
            EXPECT_EQ(session.Command("NOOP"), 0) << c.name;
            EXPECT_TRUE(session.Outcome().ConnectionError) << c.name;
            EXPECT_EQ(session.Outcome().ErrorText, c.error) << c.name;
            // The session is over: a further command goes nowhere.
            EXPECT_EQ(session.Command("RSET"), 0) << c.name;
        }
        // Within the time-out of 5 seconds from the command, with a margin for a loaded machine;
        // no QUIT went after the broken reply.
        EXPECT_LT(timer.elapsed(), 9000) << c.name;
        EXPECT_EQ(server.Commands(), "NOOP") << c.name;
    }
}

} // namespace
