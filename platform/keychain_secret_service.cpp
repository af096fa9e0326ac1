/*
 * Keeps each password as an item of the session's Secret Service, reached through libsecret's
 * blocking calls. The service and account names are the attributes that identify an item, and the
 * same schema goes with each call, so what one call stores the others find. GLib errors become
 * errSecIO, while an answer without an item becomes errSecItemNotFound. The factory relies on that
 * difference to tell a running service from none.
 */
#include <libsecret/secret.h>

#include <cstdlib>

#include "platform/keychain_backend.h"
#include "platform/keychain_store.h"

namespace {

SecretSchema const* Schema() {
    // With SECRET_SCHEMA_NONE the schema's name is matched too, so renaming it would hide the
    // items already stored. The entry with the null name ends the attribute list.
    static SecretSchema const schema = {
        "com.tavro.corvalith.GenericPassword",
        SECRET_SCHEMA_NONE,
        {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &schema;
}

// Frees the error; whether there was one.
bool Failed(GError* error) {
    if (error == nullptr) return false;
    g_error_free(error);
    return true;
}

class SecretServiceBackend final : public KeychainBackend {
public:
    OSStatus Find(std::string const& service, std::string const& account,
                  std::string& password) override {
        GError* error = nullptr;
        SecretValue* value = secret_password_lookup_binary_sync(
            Schema(), nullptr, &error, "service", service.c_str(), "account", account.c_str(),
            nullptr);
        // A null value means either a failure or no item, so the error is looked at first.
        if (Failed(error)) return errSecIO;
        if (value == nullptr) return errSecItemNotFound;
        gsize length = 0;
        gchar const* bytes = secret_value_get(value, &length);
        // The bytes belong to the value, so they are copied, with their length, before it is
        // released.
        password.assign(bytes, length);
        secret_value_unref(value);
        return errSecSuccess;
    }

    OSStatus Store(std::string const& service, std::string const& account,
                   std::string const& password) override {
        GError* error = nullptr;
        // Passed as bytes with a length, so a password may contain NULs.
        SecretValue* value = secret_value_new(password.data(), static_cast<gssize>(password.size()),
                                              "application/octet-stream");
        std::string const label = service + " (" + account + ")";
        gboolean const stored = secret_password_store_binary_sync(
            Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value, nullptr, &error, "service",
            service.c_str(), "account", account.c_str(), nullptr);
        secret_value_unref(value);
        return Failed(error) || !stored ? errSecIO : errSecSuccess;
    }

    OSStatus Remove(std::string const& service, std::string const& account) override {
        GError* error = nullptr;
        gboolean const removed =
            secret_password_clear_sync(Schema(), nullptr, &error, "service", service.c_str(),
                                       "account", account.c_str(), nullptr);
        // Clearing nothing returns false without setting an error, which is how a missing item is
        // told from a failure.
        if (Failed(error)) return errSecIO;
        return removed ? errSecSuccess : errSecItemNotFound;
    }
};

}  // namespace

std::unique_ptr<KeychainBackend> KeychainMakeSecretServiceBackend() {
    // Without a session bus there is no one to ask.
    char const* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus == nullptr || *bus == '\0') return nullptr;
    auto backend = std::make_unique<SecretServiceBackend>();
    // Only receives the probe's answer, which is not used; finding no item counts as a working
    // service.
    std::string none;
    // A lookup answers with an item or none when a service runs, with an error otherwise.
    if (backend->Find("com.tavro.corvalith.probe", "", none) == errSecIO) return nullptr;
    return backend;
}
