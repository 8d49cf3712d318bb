#pragma once
// The fixed list of error codes the API answers with, as `{"error": CODE}`.
// Clients map them to their own messages; the list only ever grows.

namespace tw::accounts::errors {

inline constexpr const char* missingEmail = "missing_email";
inline constexpr const char* invalidEmail = "invalid_email";
inline constexpr const char* missingPassword = "missing_password";
inline constexpr const char* weakPassword = "weak_password";
inline constexpr const char* emailInUse = "email_in_use";
inline constexpr const char* userNotFound = "user_not_found";
inline constexpr const char* wrongPassword = "wrong_password";
inline constexpr const char* throttled = "throttled";
inline constexpr const char* unauthorized = "unauthorized";
inline constexpr const char* forbidden = "forbidden";
inline constexpr const char* notFound = "not_found";
inline constexpr const char* methodNotAllowed = "method_not_allowed";
inline constexpr const char* badRequest = "bad_request";
inline constexpr const char* invalidDisplayName = "invalid_display_name";
inline constexpr const char* invalidKey = "invalid_key";
inline constexpr const char* tooManyKeys = "too_many_keys";
inline constexpr const char* payloadTooLarge = "payload_too_large";
inline constexpr const char* internal = "internal";

}  // namespace tw::accounts::errors
