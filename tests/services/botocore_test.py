"""Meets stallory-services with a client that is not ours. The one argument is the program."""

import http.client
import json
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.parse

import botocore.session
from botocore.auth import SigV4Auth
from botocore.awsrequest import AWSRequest
from botocore.config import Config
from botocore.credentials import Credentials
from botocore.exceptions import ClientError

PROGRAM = sys.argv.pop()
POOL = "us-east-1:c2d8e4f1-6a3b-4907-8e5d-1b9f7a2c6e30"


class ServicesTest(unittest.TestCase):
    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        self.certificate = None

    def command(self, port, *flags):
        return [PROGRAM, "--data-dir", self.folder, "--port", str(port), *flags]

    def start(self, *flags):
        server = self.enterContext(
            subprocess.Popen(self.command(0, *flags), stdout=subprocess.PIPE, text=True))
        self.addCleanup(lambda: self.assertEqual(server.wait(20), 0))
        self.addCleanup(server.terminate)
        address = urllib.parse.urlsplit(server.stdout.readline().split()[-1])
        self.port = address.port
        self.origin = f"{address.scheme}://127.0.0.1:{address.port}"

    def client(self, service, keys=("unused", "unused", None)):
        client = botocore.session.get_session().create_client(
            service, "us-east-1", endpoint_url=self.origin, verify=self.certificate,
            aws_access_key_id=keys[0], aws_secret_access_key=keys[1], aws_session_token=keys[2],
            config=Config(proxies={}, retries={"max_attempts": 0}))
        self.addCleanup(client.close)
        return client

    def guest(self):
        pool = self.client("cognito-identity")
        identity = pool.get_id(IdentityPoolId=POOL)["IdentityId"]
        keys = pool.get_credentials_for_identity(IdentityId=identity)["Credentials"]
        return identity, (keys["AccessKeyId"], keys["SecretKey"], keys["SessionToken"])

    def refused(self, code, operation, **arguments):
        with self.assertRaises(ClientError) as caught:
            operation(**arguments)
        self.assertEqual(caught.exception.response["Error"]["Code"], code)

    def post(self, path, body, headers):
        connection = http.client.HTTPConnection("127.0.0.1", self.port)
        self.addCleanup(connection.close)
        connection.request("POST", path, body, headers)
        return json.load(connection.getresponse())

    def test_identity_and_sync_over_tls(self):
        self.certificate, key = f"{self.folder}/cert.pem", f"{self.folder}/key.pem"
        subprocess.run(
            ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-noenc", "-subj", "/CN=test",
             "-addext", "subjectAltName=IP:127.0.0.1", "-out", self.certificate, "-keyout", key],
            check=True, capture_output=True)
        self.start("--cert", self.certificate, "--key", key)
        identity, keys = self.guest()
        sync = self.client("cognito-sync", keys)
        urls = []
        sync.meta.events.register("before-send", lambda request, **_: urls.append(request.url))
        dataset = {"IdentityPoolId": POOL, "IdentityId": identity, "DatasetName": "userdata"}

        empty = sync.list_records(**dataset)
        self.assertFalse(empty["DatasetExists"])
        # The server passes a request only when it computes the very signature that botocore did.
        self.assertIn("%3A", urls[0])
        patch = {"Op": "replace", "Key": "json", "Value": '{"name":"Éclair"}', "SyncCount": 0}
        update = {**dataset, "SyncSessionToken": empty["SyncSessionToken"], "RecordPatches": [patch]}
        self.assertEqual(sync.update_records(**update)["Records"][0]["SyncCount"], 1)
        self.refused("ResourceConflictException", sync.update_records, **update)

        stranger = self.client("cognito-sync", self.guest()[1])
        self.refused("NotAuthorizedException", stranger.list_records, **dataset)
        self.refused("NotAuthorizedException", stranger.update_records, **update)
        self.refused("NotAuthorizedException", stranger.delete_dataset, **dataset)
        forger = self.client("cognito-sync", (keys[0], "guessed", keys[2]))
        self.refused("InvalidSignatureException", forger.list_records, **dataset)
        self.refused("ResourceNotFoundException", self.client("cognito-identity").get_id,
                     IdentityPoolId="us-east-1:0")

        records = sync.list_records(**dataset, LastSyncCount=0)["Records"]
        self.assertEqual([(r["Key"], r["Value"]) for r in records], [("json", patch["Value"])])
        sync.delete_dataset(**dataset)
        listing = sync.list_records(**dataset, LastSyncCount=1)
        self.assertTrue(listing["DatasetDeletedAfterRequestedSyncCount"])

    def test_a_web_service_call_with_the_shipped_rules(self):
        self.start()
        identity, keys = self.guest()
        path = "/dev/stallory/leaderboard?"
        payload = {"userId": identity, "shard": 1, "country": "BR"}
        request = AWSRequest("POST", self.origin + path, {"content-type": "application/json"},
                             json.dumps({"action": "getleaderboards", "payload": payload}))
        SigV4Auth(Credentials(*keys), "execute-api", "us-west-2").add_auth(request)
        reply = self.post(path, request.data, dict(request.headers))
        self.assertEqual(reply["payload"]["leaderboards"][1]["division"], "South America")

    def test_an_oversized_body_is_refused(self):
        self.start()
        chunked = (b" " * 2**20 for _ in range(6))
        more_than_is_read = b" " * (2**24 + 1)
        for body in chunked, more_than_is_read:
            self.assertEqual(self.post("/", body, {})["__type"], "RequestEntityTooLargeException")

    def test_plain_http_has_one_port_of_one_interface_to_itself(self):
        self.start()
        self.assertRaises(ConnectionRefusedError, socket.create_connection, ("127.0.0.2", self.port))
        second = subprocess.run(self.command(self.port), capture_output=True, text=True, timeout=20)
        self.assertEqual(second.returncode, 1)
        self.assertIn("cannot listen", second.stderr)


unittest.main()
