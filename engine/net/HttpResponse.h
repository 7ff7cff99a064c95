#pragma once
// What one HTTP exchange gave: the status, headers and body of the response, or the reason there was none.
// A response with an error status (404, 500) is still a completed exchange; `error` is set only when no
// response arrived (refused connection, time-out, refused URL), and then holds the transport's own text.

#include <string>

#include "engine/net/HttpHeaders.h"

namespace engine {

struct HttpResponse {
  int status = 0;  // 0 when no response arrived
  HttpHeaders headers;
  std::string body;
  std::string error;

  bool completed() const { return error.empty(); }
  // Completed with a status below 400.
  bool succeeded() const { return completed() && status > 0 && status < 400; }
};

}  // namespace engine
