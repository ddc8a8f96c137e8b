# A small SMTP server on loopback for the mail connection tests.
# Usage: smtp_server.py PORT MODE USER PASSWORD CERT KEY
#   MODE: plain (no authentication offered), auth (authentication without TLS),
#         starttls (authentication after STARTTLS), tls (TLS from the first byte).
# Prints "READY" once it listens; runs until killed.
import asyncio
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, SMTP


class Handler:
    async def handle_DATA(self, server, session, envelope):
        return "250 OK"


def main():
    port, mode, user, password, cert, key = sys.argv[1:7]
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
    controller = Controller(Handler(), hostname="127.0.0.1", port=int(port),
                            ssl_context=context if mode == "tls" else None,
                            server_hostname="localhost", **kwargs)
    controller.start()
    print("READY", flush=True)
    try:
        asyncio.get_event_loop().run_forever()
    finally:
        controller.stop()


main()
