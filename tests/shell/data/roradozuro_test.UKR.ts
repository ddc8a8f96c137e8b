<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Csr</name>
    <message>
        <source>ІАС Korvanta</source>
        <translation>IAS Korvanta (translated)</translation>
    </message>
</context>
</TS>
