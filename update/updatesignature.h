// The update list is trusted only with a valid Ed25519 signature of its exact bytes, published
// beside it ("config.cfg.sig", the raw 64-byte signature). The public key (PEM) is fixed when the
// program is built (CMake option ZEMBRAX_UPDATE_KEY); a build without one trusts no list.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace zembrax {

// The key this build trusts; empty when it was built without one.
[[nodiscard]] QByteArray builtInUpdateKey();

// Whether signature is publicKeyPem's Ed25519 signature of message. An empty or unreadable key,
// another kind of key or a signature of the wrong size is no valid signature.
[[nodiscard]] bool isSignedBy(QByteArrayView message, QByteArrayView signature,
                              QByteArrayView publicKeyPem);

} // namespace zembrax
