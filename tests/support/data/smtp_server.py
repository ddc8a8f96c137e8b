# A small SMTP server on loopback for the mail tests.
# Usage: smtp_server.py PORT MODE USER PASSWORD CERT KEY FOLDER
#   MODE: plain (no authentication offered), auth (authentication without TLS),
#         starttls (authentication after STARTTLS), tls (TLS from the first byte).
# Each message taken is written into FOLDER as NNNN.eml (its bytes as received) with NNNN.json
# (the envelope: "from", "to"). A receiver whose local part is "refused" is refused with 550.
# Prints "READY" once it listens; runs until killed.
import asyncio
import json
import os
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, SMTP


class Handler:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.split("@")[0] == "refused":
            return "550 5.1.1 <%s>: Recipient address rejected" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, "%04d" % self.count)
        with open(base + ".eml.part", "wb") as f:
            f.write(envelope.original_content)
        with open(base + ".json", "w") as f:
            json.dump({"from": envelope.mail_from, "to": envelope.rcpt_tos}, f)
        os.rename(base + ".eml.part", base + ".eml")
        return "250 OK"


def main():
    port, mode, user, password, cert, key, folder = sys.argv[1:8]
    os.makedirs(folder, exist_ok=True)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login.decode() == user and auth_data.password.decode() == password
        return AuthResult(success=ok)

    kwargs = {}
    if mode == "plain":
        kwargs["auth_exclude_mechanism"] = ["LOGIN", "PLAIN"]
    else:
        kwargs["authenticator"] = authenticator
        kwargs["auth_require_tls"] = mode == "starttls"
    if mode == "starttls":
        kwargs["tls_context"] = context
        kwargs["require_starttls"] = True
    controller = Controller(Handler(folder), hostname="127.0.0.1", port=int(port),
                            ssl_context=context if mode == "tls" else None,
                            server_hostname="localhost", decode_data=False, **kwargs)
    controller.start()
    print("READY", flush=True)
    try:
        asyncio.get_event_loop().run_forever()
    finally:
        controller.stop()


main()
