#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace keepsake {

/// A web host on a loopback port whose answers a test lays down, good or bad. Any other path is not found.
class TestHost {
public:
    struct Answer {
        enum Manner { Whole, CutOffHalfWay, Redirect, Echo };

        /// For a redirect, where to.
        std::string body;
        Manner manner = Whole;
    };

    TestHost();
    ~TestHost();

    const std::string& Url() const { return _url; }
    /// The address of a port that takes connections and never answers.
    const std::string& SilentUrl() const { return _silentUrl; }

    /// One answer for each request to that path; the last is repeated.
    void Serve(const std::string& path, std::vector<Answer> answers);
    /// What has been asked of that path so far.
    using FormFields = std::map<std::string, std::string>;
    std::vector<FormFields> Requests(const std::string& path);

private:
    void OpenSilentPort();

    std::unique_ptr<httplib::Server> _server;
    std::string _url, _silentUrl;
    int _silentSocket = -1;
    std::mutex _mutex;
    std::map<std::string, std::vector<Answer>> _answers;
    std::map<std::string, std::vector<FormFields>> _requests;
    std::thread _thread;
};

}  // namespace keepsake
