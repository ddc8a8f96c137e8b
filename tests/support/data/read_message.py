# Reads a message the test SMTP server wrote, through the email package, and prints it as JSON:
# "headers" (name -> the decoded values), "text" (the first text/plain part), "attachments"
# (each "name", "type", "disposition", "data" in base64), "defects" (the parser's complaints).
# Usage: read_message.py FILE.eml
import base64
import email
import email.policy
import json
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.default)

headers = {}
for name, value in message.items():
    headers.setdefault(name.lower(), []).append(str(value))
result = {"headers": headers, "text": None, "attachments": [], "defects": [str(d) for d in message.defects],
          "type": message.get_content_type()}
for part in message.walk():
    if part.is_multipart():
        continue
    if part.get_content_disposition() == "attachment":
        result["attachments"].append({
            "name": part.get_filename(),
            "type": part.get_content_type(),
            "disposition": part.get_content_disposition(),
            "data": base64.b64encode(part.get_payload(decode=True)).decode(),
        })
    elif part.get_content_type() == "text/plain" and result["text"] is None:
        result["text"] = part.get_content()
    result["defects"] += [str(d) for d in part.defects]
json.dump(result, sys.stdout, ensure_ascii=False)
