#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

namespace {

// A page the game asks for is small; this keeps a misbehaving server from filling the memory.
constexpr size_t kMaxBodyBytes = 8 * 1024 * 1024;
constexpr double kMaxTimeoutSeconds = 24 * 3600;

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return p == std::tolower(static_cast<unsigned char>(t));
         });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Why the request cannot be sent at all, or empty when it can.
std::string RefusalOf(const std::string& url, double timeoutSeconds) {
  if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://"))
    return fmt::format("only http and https URLs are accepted, not '{}'", url);
  if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0)
    return fmt::format("the time-out must be a positive number of seconds, not {}", timeoutSeconds);
  return {};
}

struct Transfer {
  HttpResponse* response;
  const std::atomic<bool>* stopping;
  bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (t->response->body.size() + n > kMaxBodyBytes) {
    t->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  t->response->body.append(data, n);
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  std::string_view line = Trim(std::string_view(data, n));
  if (line.starts_with("HTTP/")) {
    t->response->headers.Clear();  // a new response (after "100 Continue") starts its own header list
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    t->response->headers.Add(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  }
  return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

}  // namespace

HttpClient::~HttpClient() {
  stopping_.store(true);
  std::vector<std::unique_ptr<Worker>> workers;
  {
    std::lock_guard lock(mutex_);
    workers.swap(workers_);
  }
  for (auto& w : workers) w->thread.join();
}

HttpResponse HttpClient::Get(const std::string& url, double timeoutSeconds) {
  return Perform({false, url, {}, timeoutSeconds});
}

HttpResponse HttpClient::PostJson(const std::string& url, const std::string& json, double timeoutSeconds) {
  return Perform({true, url, json, timeoutSeconds});
}

void HttpClient::GetAsync(std::string url, double timeoutSeconds, Callback callback) {
  StartWorker({false, std::move(url), {}, timeoutSeconds}, std::move(callback));
}

void HttpClient::PostJsonAsync(std::string url, std::string json, double timeoutSeconds, Callback callback) {
  StartWorker({true, std::move(url), std::move(json), timeoutSeconds}, std::move(callback));
}

size_t HttpClient::InFlightCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<size_t>(std::count_if(workers_.begin(), workers_.end(), [](const auto& w) { return !w->done; }));
}

void HttpClient::StartWorker(Request request, Callback callback) {
  MainThreadQueue& queue = Engine::Current().mainThread();
  if (std::string refusal = RefusalOf(request.url, request.timeoutSeconds); !refusal.empty()) {
    HttpResponse response;
    response.error = std::move(refusal);
    queue.Post([callback = std::move(callback), response = std::move(response)]() mutable {
      if (callback) callback(std::move(response));
    });
    return;
  }
  std::lock_guard lock(mutex_);
  ReapFinished();
  auto worker = std::make_unique<Worker>();
  Worker* w = worker.get();
  w->thread = std::thread([this, w, &queue, request = std::move(request), callback = std::move(callback)]() mutable {
    HttpResponse response = Perform(request);
    // Done before the hand-over, so a request whose result is in the queue no longer counts as in flight.
    w->done.store(true);
    if (!stopping_.load()) {
      queue.Post([callback = std::move(callback), response = std::move(response)]() mutable {
        if (callback) callback(std::move(response));
      });
    }
  });
  workers_.push_back(std::move(worker));
}

void HttpClient::ReapFinished() {
  auto finished = std::stable_partition(workers_.begin(), workers_.end(), [](const auto& w) { return !w->done; });
  for (auto it = finished; it != workers_.end(); ++it) (*it)->thread.join();
  workers_.erase(finished, workers_.end());
}

HttpResponse HttpClient::Perform(const Request& request) {
  HttpResponse response;
  if (std::string refusal = RefusalOf(request.url, request.timeoutSeconds); !refusal.empty()) {
    response.error = std::move(refusal);
    return response;
  }
  InitCurlOnce();
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    response.error = "could not start an HTTP transfer";
    return response;
  }
  Transfer transfer{&response, &stopping_};
  char errorText[CURL_ERROR_SIZE] = {};
  const long timeoutMs = static_cast<long>(std::ceil(std::min(request.timeoutSeconds, kMaxTimeoutSeconds) * 1000.0));
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Dunecrawl");
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_slist* headers = nullptr;
  if (request.post) {
    headers = curl_slist_append(headers, "Content-Type: application/json");
    headers = curl_slist_append(headers, "Expect:");  // send the body at once, no "100 Continue" round trip
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }

  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
  } else {
    response.status = 0;
    response.headers.Clear();
    response.body.clear();
    if (transfer.tooLarge) {
      response.error = fmt::format("the response body is larger than {} bytes", kMaxBodyBytes);
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
      response.error = "the request was cancelled";
    } else if (errorText[0] != '\0') {
      response.error = fmt::format("{}: {}", curl_easy_strerror(code), errorText);
    } else {
      response.error = curl_easy_strerror(code);
    }
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return response;
}

}  // namespace engine
